#pragma once

namespace tessaline {

/// Marks a field that a designer may watch but should not set. It changes nothing at run time.
template <class T>
using EditorReadOnlyAttribute = T;

}  // namespace tessaline
