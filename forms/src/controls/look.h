#pragma once
#include <QFont>

#include "forms/types.h"

namespace forms {

// The font and colours a control ends up with after inheriting from its parent.
struct Look {
    QFont Font;
    TColor Background;
    TColor Text;
};

}  // namespace forms
