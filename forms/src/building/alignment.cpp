/*
 * Lays out a built tree of controls by recursion: each level places its aligned children in the
 * parent's rectangle, then hands each child's resulting size down as the room for the next level.
 */
#include "building/alignment.h"

#include <QWidget>

#include "building/built_controls.h"

namespace forms {

void AlignChildren(const BuiltControl& parent, QSize parentSize) {
    const int margin = parent.Row != nullptr ? parent.Row->Margin : 0;
    QRect free(margin, margin, parentSize.width() - 2 * margin, parentSize.height() - 2 * margin);
    for (const BuiltControl* child : parent.Children) {
        if (child->Row->Align == alBottom) {
            const int height = child->Row->Bounds.Height;
            // QRect::bottom() is the last row inside, hence the + 1: with free rows 5 to 94 and a
            // height of 20, the child starts at 75 and the free part then ends at 74.
            child->Control->Widget()->setGeometry(free.left(), free.bottom() + 1 - height,
                                                  free.width(), height);
            free.setBottom(free.bottom() - height);
        }
    }
    // A second pass, so that a client child created before a bottom one still gets only what is
    // left.
    for (const BuiltControl* child : parent.Children) {
        if (child->Row->Align == alClient) {
            child->Control->Widget()->setGeometry(free);
        }
    }
    for (const BuiltControl* child : parent.Children) {
        AlignChildren(*child, child->Control->Widget()->size());
    }
}

}  // namespace forms
