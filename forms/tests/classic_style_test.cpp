// The page tabs' bevels at every desktop scale from 1 to 3: each one-pixel
// line of a tab keeps screen pixels of its own, so that the selected tab keeps
// its light top and left edges and the separators stay thin.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabBar>
#include <cmath>
#include <sstream>

#include "scheme/classic_style.h"
#include "scheme/scheme.h"

namespace {

struct Tabs {
    Tabs() {
        bar.setStyle(&style);
        bar.setPalette(forms::SchemePalette());
        bar.setFont(QFont(QStringLiteral("Liberation Serif"), 10));
        for (const char* caption : {"1", "2", "3", "4"}) {
            bar.addTab(QString::fromLatin1(caption));
        }
        bar.setCurrentIndex(1);
        bar.resize(bar.sizeHint());
    }
    // The bar as a screen of that scale shows it.
    QImage At(qreal scale) {
        QImage image((QSizeF(bar.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::magenta);
        bar.render(&image);
        return image;
    }
    // Whether the logical pixel is part of a caption rather than a bevel.
    bool InCaption(QPoint at) const {
        for (int i = 0; i < bar.count(); ++i) {
            if (bar.tabRect(i).adjusted(5, 4, -5, -4).contains(at)) {
                return true;
            }
        }
        return false;
    }
    forms::ClassicStyle style;
    QTabBar bar;
};

// The colours of the screen pixels that the logical pixel covers.
std::vector<QRgb> Covered(const QImage& scaled, QPoint logical, qreal scale) {
    std::vector<QRgb> colours;
    const auto from = [scale](int at) { return static_cast<int>(std::floor(at * scale)); };
    const auto to = [scale](int at) { return static_cast<int>(std::ceil((at + 1) * scale)); };
    for (int y = from(logical.y()); y < to(logical.y()) && y < scaled.height(); ++y) {
        for (int x = from(logical.x()); x < to(logical.x()) && x < scaled.width(); ++x) {
            colours.push_back(scaled.pixel(x, y));
        }
    }
    return colours;
}

class TabBevels : public ::testing::TestWithParam<double> {};

// At a fractional scale every bevel pixel drawn at scale 1 is the screen
// pixel in the middle of those it covers; at whole scales the classic style
// draws its lines itself, and each is found among the pixels it covers.
TEST_P(TabBevels, KeepEveryLineAtTheScale) {
    const qreal scale = GetParam();
    const bool whole = scale == std::round(scale);
    Tabs tabs;
    const QImage unscaled = tabs.At(1);
    const QImage scaled = tabs.At(scale);
    int lost = 0;
    std::ostringstream first;
    // Within the bar's edge, where a scaled picture's last pixels are cut to whole ones.
    for (int y = 1; y + 1 < unscaled.height(); ++y) {
        for (int x = 1; x + 1 < unscaled.width(); ++x) {
            if (tabs.InCaption({x, y})) {
                continue;
            }
            const QRgb colour = unscaled.pixel(x, y);
            const std::vector<QRgb> covered = Covered(scaled, {x, y}, scale);
            const QPoint middle(static_cast<int>(std::floor((x + 0.5) * scale)),
                                static_cast<int>(std::floor((y + 0.5) * scale)));
            const bool kept =
                whole ? std::find(covered.begin(), covered.end(), colour) != covered.end()
                      : scaled.pixel(middle) == colour;
            if (!kept && lost++ == 0) {
                first << x << "," << y;
            }
        }
    }
    EXPECT_EQ(lost, 0) << "at scale " << scale << " " << lost
                       << " pixels of the tabs' bevels are lost or merged, the first at "
                       << first.str();
}

INSTANTIATE_TEST_SUITE_P(EveryQuarter, TabBevels,
                         ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0),
                         [](const ::testing::TestParamInfo<double>& row) {
                             return "at" + std::to_string(static_cast<int>(row.param * 100));
                         });

}  // namespace
