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

// The colours of the screen pixels that a logical pixel covers at a whole scale.
std::vector<QRgb> Covered(const QImage& scaled, QPoint logical, qreal scale) {
    const auto from = [scale](int at) { return static_cast<int>(std::ceil(at * scale - 0.5)); };
    const auto to = [scale](int at) { return static_cast<int>(std::ceil((at + 1) * scale)); };
    std::vector<QRgb> colours;
    for (int y = from(logical.y()); y < to(logical.y()) && y < scaled.height(); ++y) {
        for (int x = from(logical.x()); x < to(logical.x()) && x < scaled.width(); ++x) {
            colours.push_back(scaled.pixel(x, y));
        }
    }
    return colours;
}

// Whether the screen shows the logical pixel in its colour where a picture
// enlarged pixel by pixel puts it: at the screen pixel whose middle falls on
// it, or at its first screen pixel, where Qt releases round the other way.
bool ShownEnlarged(const QImage& scaled, QPoint logical, qreal scale, QRgb colour) {
    const auto middle = [scale](int at) {
        return static_cast<int>(std::floor((at + 0.5) * scale));
    };
    const auto start = [scale](int at) { return static_cast<int>(std::ceil(at * scale)); };
    return scaled.pixel(middle(logical.x()), middle(logical.y())) == colour ||
           scaled.pixel(start(logical.x()), start(logical.y())) == colour;
}

class TabBevels : public ::testing::TestWithParam<double> {};

// At a fractional scale the bevels are those drawn at scale 1, enlarged pixel
// by pixel; at a whole scale each of their pixels is among those that show it.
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
            const std::vector<QRgb> shown = Covered(scaled, {x, y}, scale);
            const QRgb colour = unscaled.pixel(x, y);
            // At whole scales the classic style draws its lines itself.
            const bool kept = whole ? std::find(shown.begin(), shown.end(), colour) != shown.end()
                                    : ShownEnlarged(scaled, {x, y}, scale, colour);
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
