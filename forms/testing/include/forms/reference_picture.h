#pragma once
// Windows compared, as drawn, with reference pictures kept beside the tests:
// what a pupil sees, down to a missing underline, word or colour.

#include <string>

#include <QImage>

class QWidget;

namespace forms::testing {

// The picture of a window or box as it shows now, at the screen's scale.
QImage PictureOf(QWidget* window);

// Compares the picture with the reference `name` in `folder` for the screen's
// scale and the faces the window is drawn in ("name@1-<faces>.png"; faces.txt
// says which faces a key stands for). Anti-aliasing is absorbed: a pixel
// matches when the other picture has nearly its colour within one pixel.
// On a mismatch the test fails naming the controls where the pictures differ,
// and the rendered picture and a difference picture (the differing pixels in
// magenta over the reference in grey) are written under rendered/ in the
// working folder, their paths printed. A window drawn in faces that no
// reference of it was drawn in is compared with one all the same and skipped,
// saying by how much the pictures differ and which faces are new.
// With OHMKIT_UPDATE_REFERENCES=1 in the environment the picture becomes the
// reference for its faces.
void ExpectLooksAsReference(QWidget* window, const QImage& picture, const std::string& folder,
                            const std::string& name);

}  // namespace forms::testing
