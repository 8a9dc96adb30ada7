// The icons are compiled in as pixels converted from their PNG pictures at
// build time; a converter that got the rows, the order of the channels or the
// premultiplying wrong would show a different picture without any error.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QString>

#include "test_window.h"
#include "widgets/pixel_icon.h"

namespace {

class PixelIcons : public ::testing::TestWithParam<const char*> {};

TEST_P(PixelIcons, ShowExactlyThePictureTheyWereMadeFrom) {
    TestApplication app;
    const QString name = QString::fromLatin1(GetParam());
    const QImage picture = QImage(QStringLiteral(FORMS_ASSETS_DIR "/") + name + ".png")
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(picture.isNull());
    const QIcon icon = forms::PixelIcon({{":/forms/" + name + ".pixels"}});
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{picture.size()});
    EXPECT_EQ(icon.pixmap(picture.size()).toImage().convertToFormat(picture.format()), picture);
}

INSTANTIATE_TEST_SUITE_P(LayerGlyphs, PixelIcons,
                         ::testing::Values("cancel", "cancel@2x", "cancel-disabled",
                                           "cancel-disabled@2x", "stop", "stop@2x"));

TEST(PixelIconFiles, ThatAreMissingAddNothing) {
    TestApplication app;
    const QIcon icon = forms::PixelIcon(
        {{QStringLiteral(":/forms/none.pixels")}, {QStringLiteral(":/forms/stop.pixels")}});
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

}  // namespace
