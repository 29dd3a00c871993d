#pragma once

namespace tessaline::standin::phone {

class Handset;

/// com.vorlan.sdk.VorlanPlexa.
void DefineSdkClass(Handset& handset);
/// The player class with its activity, java.util.Locale, android.content.Intent and android.net.Uri.
void DefineSystemClasses(Handset& handset);

}  // namespace tessaline::standin::phone
