/*
 * Declares the one call that registers the framework's widgets with ComponentTypes.
 */
#pragma once

namespace tessaline {

class ComponentTypes;

void AddWidgets(ComponentTypes& types);

}  // namespace tessaline
