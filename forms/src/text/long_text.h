#pragma once
#include <QtGlobal>

namespace forms {

// From this length on, a one-line text is long: Qt would shape and lay it out
// whole on every change and paint (seconds for a million characters of mixed
// scripts), so the layer lays out, draws and edits such texts itself. Fields,
// captions and changes to a field's text all switch at this one length, so a
// text is long or short for all of them at once.
inline constexpr qsizetype kLongText = 4096;

}  // namespace forms
