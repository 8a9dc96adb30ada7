#pragma once
#include <QString>

#include "forms/failure_message.h"

namespace forms {

// The text of a failure report: the whole message followed by a full stop
// when its last character sorts after "."; the quoted part isolated so that
// its direction cannot reorder the fixed words; NUL shown as the visible
// stand-in U+2400, since a box would show nothing for it.
QString ReportText(const FailureMessage& message);

}  // namespace forms
