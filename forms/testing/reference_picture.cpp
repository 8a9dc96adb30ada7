#include "forms/reference_picture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace forms::testing {
namespace {

// Channels may differ this much (of 255) where anti-aliasing falls differently.
constexpr int kTolerance = 16;
// Pixels without a match that are still noise, per logical pixel of scale.
constexpr int kStrayPixels = 2;

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// Whether `other` has nearly the colour of `image`'s pixel at x, y within one pixel.
bool Matched(const QImage& image, const QImage& other, int x, int y) {
    const QRgb colour = image.pixel(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int ox = x + dx;
            const int oy = y + dy;
            if (ox >= 0 && oy >= 0 && ox < other.width() && oy < other.height() &&
                Near(colour, other.pixel(ox, oy))) {
                return true;
            }
        }
    }
    return false;
}

// The pixels of either picture that the other lacks.
std::vector<QPoint> Differences(const QImage& rendered, const QImage& reference) {
    std::vector<QPoint> points;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            if (!Matched(rendered, reference, x, y) || !Matched(reference, rendered, x, y)) {
                points.emplace_back(x, y);
            }
        }
    }
    return points;
}

std::string ScaleText(qreal scale) {
    return QString::number(scale, 'g', 3).toStdString();
}

// What a control shows in words, for a reader of the report.
QString TextOf(const QWidget* widget) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    }
    text = text.trimmed();
    if (text.size() > 40) {
        text = text.left(40) + QStringLiteral("…");
    }
    return text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text);
}

// The control under a pixel: the innermost widget there that the design named.
QString PartAt(QWidget* window, QPoint logical) {
    for (QWidget* widget = window->childAt(logical); widget != nullptr && widget != window;
         widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            return name + TextOf(widget);
        }
    }
    return window->objectName() + QStringLiteral(" (its background)");
}

std::string WherePicturesDiffer(QWidget* window, const std::vector<QPoint>& points, qreal scale) {
    std::map<QString, int> counts;
    for (const QPoint& point : points) {
        ++counts[PartAt(window, (QPointF(point) / scale).toPoint())];
    }
    std::vector<std::pair<int, QString>> parts;
    for (const auto& [part, count] : counts) {
        parts.emplace_back(count, part);
    }
    std::sort(parts.rbegin(), parts.rend());
    std::ostringstream out;
    for (std::size_t i = 0; i < parts.size() && i < 6; ++i) {
        out << (i == 0 ? "" : ", ") << parts[i].second.toStdString() << " (" << parts[i].first
            << " px)";
    }
    return out.str();
}

// A face's letters: a digest of the outlines and advances of a few Cyrillic
// and Latin letters and digits at one size, which changes with the font file.
QString LettersOf(const QRawFont& raw) {
    QCryptographicHash digest(QCryptographicHash::Sha1);
    const QList<quint32> glyphs =
        raw.glyphIndexesForString(QStringLiteral("АаБбЖжОоЯяAaGgOo0123,%"));
    for (const QPointF advance : raw.advancesForGlyphIndexes(glyphs)) {
        digest.addData(QByteArray::number(advance.x(), 'f', 2));
    }
    for (const quint32 glyph : glyphs) {
        const QPainterPath path = raw.pathForGlyph(glyph);
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            digest.addData(QByteArray::number(element.x, 'f', 2));
            digest.addData(QByteArray::number(element.y, 'f', 2));
        }
    }
    return QString::fromLatin1(digest.result().toHex().left(12));
}

// Each face a window is drawn in, as "family|style|letters": the size is the
// design's business, the letters the installed font's.
std::set<QString> FacesOf(QWidget* window) {
    std::set<QString> faces;
    std::vector<QWidget*> widgets{window};
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isVisibleTo(window)) {
            widgets.push_back(child);
        }
    }
    for (const QWidget* widget : widgets) {
        QRawFont raw = QRawFont::fromFont(widget->font());
        raw.setPixelSize(64);
        faces.insert(
            QStringLiteral("%1|%2|%3").arg(raw.familyName(), raw.styleName(), LettersOf(raw)));
    }
    return faces;
}

// The faces of a picture named in short: its references are kept per set of
// faces, since one release's face can shape a letter unlike another's.
QString KeyOf(const std::set<QString>& faces) {
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QString& face : faces) {
        digest.addData(face.toUtf8());
        digest.addData("\n");
    }
    return QString::fromLatin1(digest.result().toHex().left(8));
}

// The Qt releases the references were drawn with are kept in faces.txt as
// lines "Qt 6.4": another release's style and text drawing may differ.
QString DrawnByKey() {
    return QStringLiteral("Qt");
}

QString QtRelease() {
    return QString::fromLatin1(qVersion()).section(QLatin1Char('.'), 0, 1);
}

// faces.txt: which faces each key stands for, a line "key face" per face.
std::map<QString, std::set<QString>> KnownFaces(const QString& file) {
    std::map<QString, std::set<QString>> faces;
    QFile in(file);
    if (in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&in);
        while (!stream.atEnd()) {
            const QString line = stream.readLine();
            const qsizetype blank = line.indexOf(QLatin1Char(' '));
            if (blank > 0 && !line.startsWith(QLatin1Char('#'))) {
                faces[line.left(blank)].insert(line.mid(blank + 1));
            }
        }
    }
    return faces;
}

void AddKnownFaces(const QString& file, const QString& key, const std::set<QString>& faces) {
    std::map<QString, std::set<QString>> all = KnownFaces(file);
    all[key] = faces;
    all[DrawnByKey()].insert(QtRelease());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        << file.toStdString();
    QTextStream stream(&out);
    stream << "# The faces each reference picture's key stands for (key family|style|letters),\n"
           << "# and the Qt releases the pictures were drawn with (Qt major.minor)\n";
    for (const auto& [known, set] : all) {
        for (const QString& face : set) {
            stream << known << ' ' << face << '\n';
        }
    }
}

// The reference in grey, the differing pixels in magenta.
QImage DifferencePicture(const QImage& reference, const std::vector<QPoint>& points) {
    QImage picture =
        reference.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(255, 255, 255, 160));
    painter.end();
    for (const QPoint& point : points) {
        picture.setPixel(point, qRgb(255, 0, 255));
    }
    return picture;
}

QString Written(const QImage& picture, const QString& file) {
    QDir().mkpath(QFileInfo(file).path());
    picture.save(file);
    return QFileInfo(file).absoluteFilePath();
}

}  // namespace

QImage PictureOf(QWidget* window) {
    QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return picture;
}

void ExpectLooksAsReference(QWidget* window, const QImage& picture, const std::string& folder,
                            const std::string& name) {
    const qreal scale = picture.devicePixelRatio();
    const QString shown = QString::fromStdString(name + "@" + ScaleText(scale));
    const std::set<QString> faces = FacesOf(window);
    const QString key = KeyOf(faces);
    const QDir references(QString::fromStdString(folder));
    const QString facesFile = references.filePath(QStringLiteral("faces.txt"));
    const QString referenceFile = references.filePath(shown + QLatin1Char('-') + key + ".png");
    if (!qEnvironmentVariableIsEmpty("OHMKIT_UPDATE_REFERENCES")) {
        ASSERT_TRUE(picture.save(referenceFile)) << referenceFile.toStdString();
        AddKnownFaces(facesFile, key, faces);
        std::cout << "reference written: " << referenceFile.toStdString() << "\n";
        return;
    }
    const QString renderedFile = QStringLiteral("rendered/") + shown + ".png";
    // Drawn in faces no reference of this window was drawn in: compared with
    // one of them all the same, to say by how much it differs, then skipped.
    const QStringList others = references.entryList({shown + "-*.png"}, QDir::Files, QDir::Name);
    const bool ownFaces = QFileInfo::exists(referenceFile);
    if (!ownFaces && others.isEmpty()) {
        ADD_FAILURE() << shown.toStdString() << ": no reference picture "
                      << referenceFile.toStdString() << " (tools/setup.sh references makes it)"
                      << "; rendered: " << Written(picture, renderedFile).toStdString();
        return;
    }
    const QString compared = ownFaces ? referenceFile : references.filePath(others.front());
    QImage reference(compared);
    reference = reference.convertToFormat(QImage::Format_RGB32);
    std::ostringstream report;
    if (reference.size() != picture.size()) {
        report << shown.toStdString() << " is " << picture.width() << " x " << picture.height()
               << " px, its reference " << reference.width() << " x " << reference.height()
               << ": the window has another size; rendered: "
               << Written(picture, renderedFile).toStdString();
    } else {
        const std::vector<QPoint> points = Differences(picture, reference);
        if (ownFaces && points.size() <= static_cast<std::size_t>(kStrayPixels * scale * scale)) {
            return;
        }
        const QString difference = Written(DifferencePicture(reference, points),
                                           QStringLiteral("rendered/") + shown + "-difference.png");
        report << shown.toStdString() << ": " << points.size() << " of "
               << picture.width() * picture.height() << " pixels differ from the reference";
        if (!points.empty()) {
            report << ", in " << WherePicturesDiffer(window, points, scale);
        }
        report << "\n  rendered:   " << Written(picture, renderedFile).toStdString()
               << "\n  difference: " << difference.toStdString()
               << "\n  reference:  " << QFileInfo(compared).absoluteFilePath().toStdString();
    }
    // Skipped only where Qt or a face of the references is another release
    // here; a face no reference knows at all (a missing font package, a
    // changed design) is a fault like any other.
    const std::map<QString, std::set<QString>> known = KnownFaces(facesFile);
    const auto drawnBy = known.find(DrawnByKey());
    if (drawnBy == known.end() || !drawnBy->second.contains(QtRelease())) {
        GTEST_SKIP() << report.str() << "\n  skipped: drawn here by Qt "
                     << QtRelease().toStdString() << ", the references by Qt "
                     << (drawnBy == known.end()
                             ? QStringList()
                             : QStringList(drawnBy->second.begin(), drawnBy->second.end()))
                            .join(QStringLiteral(" and "))
                            .toStdString()
                     << ", whose styles and text drawing may differ";
    }
    if (ownFaces) {
        ADD_FAILURE() << report.str();
        return;
    }
    std::set<QString> knownFaces;
    std::set<QString> knownFamilies;
    for (const auto& [knownKey, set] : known) {
        if (knownKey == DrawnByKey()) {
            continue;
        }
        for (const QString& face : set) {
            knownFaces.insert(face);
            knownFamilies.insert(face.section('|', 0, 1));
        }
    }
    std::string newVersions;
    std::string unknown;
    for (const QString& face : faces) {
        std::string& list = knownFamilies.contains(face.section('|', 0, 1)) ? newVersions : unknown;
        if (!knownFaces.contains(face)) {
            list += (list.empty() ? "" : ", ") + face.section('|', 0, 1).toStdString();
        }
    }
    if (!unknown.empty() || newVersions.empty()) {
        ADD_FAILURE() << report.str() << "\n  no reference of this window was drawn in its faces ("
                      << (unknown.empty() ? newVersions : unknown)
                      << "); tools/setup.sh references makes one after an intended change";
        return;
    }
    GTEST_SKIP() << report.str() << "\n  skipped: this system's " << newVersions
                 << " is another version of the face the references were drawn in, which may "
                    "shape letters otherwise";
}

}  // namespace forms::testing
