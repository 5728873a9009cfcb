// Draws the slideshow pictures of the simulated DAB services: 320x240 station cards and
// theme pictures (weather, news, ...), as baseline JPEG or PNG. Everything is drawn from a
// fixed seed, so running it again gives the same pictures.
//
// Usage: velmora_slidegen OUTPUT_DIRECTORY
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>

#include <cmath>

namespace {

// Which drawing drawMotif puts over the background; several slides share a motif.
enum class Motif { Rings, Waves, Bars, Stars, Sun, Headlines, Road, Pitch, Notes };

struct SlideDesign {
    const char* file;      // .jpg or .png
    const char* title;
    const char* subtitle;
    // Any int works as a hue because tone() wraps it into 0..359.
    int hue;               // 0-359, the main colour
    // Added to hue, so it may be negative or exceed 360: 15 + 200 gives 215.
    int hueShift;          // the gradient's second colour
    Motif motif;
};

// One card per station and a few theme pictures shared by several stations.
const SlideDesign Slides[] = {
    {"lumen-radio.jpg", "Lumen Radio", "Pop · Hits · Sonne", 40, 30, Motif::Rings},
    {"cafe-sued.jpg", "Café Süd", "Chill & Lounge", 20, -25, Motif::Notes},
    {"nordwind-info.jpg", "Nordwind Info", "Nachrichten rund um die Uhr", 210, 20, Motif::Headlines},
    {"fluss-klassik.jpg", "Fluß Klassik", "Sinfonie · Oper · Kammermusik", 280, 30, Motif::Waves},
    {"radio-laka.jpg", "Radio Łąka", "Folk & Volksmusik", 110, 40, Motif::Rings},
    {"kiosk-24.jpg", "Kiosk 24", "Die Charts im Stundentakt", 330, 30, Motif::Bars},
    {"halcyon-hits.jpg", "Halcyon Hits", "80er · 90er · Heute", 190, -40, Motif::Bars},
    {"boersenfunk.jpg", "Börsenfunk €", "Märkte, Kurse, Meinungen", 140, 60, Motif::Headlines},
    {"tidewater-jazz.jpg", "Tidewater Jazz", "Swing · Bebop · Fusion", 240, -30, Motif::Notes},
    {"sportwelle.jpg", "Sportwelle", "Live vom Platz", 100, -20, Motif::Pitch},
    {"kinderohr.jpg", "Kinderohr", "Geschichten & Lieder", 50, 60, Motif::Stars},
    {"quellstadt-1.jpg", "Quellstadt 1", "Ihr Stadtradio", 0, 30, Motif::Waves},
    {"orbis-rock.jpg", "Orbis Rock", "Laut. Ehrlich. Rock.", 355, -15, Motif::Bars},
    {"nachtfalter.jpg", "Nachtfalter", "Ambient bis zum Morgen", 260, 40, Motif::Stars},
    {"wetterkueste.jpg", "Wetterküste", "Wind, Wellen, Wetter", 185, 25, Motif::Sun},
    {"ebene-soul.jpg", "Ébène Soul", "Soul · R&B · Gospel", 25, -35, Motif::Rings},
    {"valley-country.jpg", "Valley Country", "Roads & Rivers", 35, 15, Motif::Road},
    {"zlota-polka.jpg", "Złota Polka", "Polka, Walzer & mehr", 50, -50, Motif::Notes},
    {"drift-lounge.jpg", "Drift Lounge", "Downbeat für den Feierabend", 170, 60, Motif::Waves},
    {"marrow-talk.jpg", "Marrow Talk", "Gespräche mit Haltung", 15, 200, Motif::Headlines},
    {"theme-weather.png", "Wetter", "Sonnig · bis 24 °C", 200, 20, Motif::Sun},
    {"theme-news.jpg", "Nachrichten", "Stündlich aktuell", 220, -10, Motif::Headlines},
    {"theme-traffic.png", "Verkehr", "Freie Fahrt auf allen Straßen", 30, 10, Motif::Road},
    {"theme-night.png", "Gute Nacht", "Musik bis zum Morgen", 245, 15, Motif::Stars},
    {"theme-concert.jpg", "Live im Konzert", "Heute ab 20 Uhr", 300, 40, Motif::Bars},
    {"theme-sport.png", "Anpfiff", "Alle Spiele, alle Tore", 120, 10, Motif::Pitch},
};

constexpr int Width = 320;
constexpr int Height = 240;

// Wraps any hue, including negative sums, into 0..359: -20 gives ((-20 % 360) + 360) % 360 = 340,
// and 355 + 20 gives 15.
QColor tone(int hue, int saturation, int value, int alpha = 255)
{
    return QColor::fromHsv(((hue % 360) + 360) % 360, saturation, value, alpha);
}

// A diagonal gradient runs from a light, saturated hue at the top left to the shifted, darker hue
// at the bottom right. A white radial glow centred at (240, 60) then fades to transparent at
// radius 160.
void drawBackground(QPainter& p, const SlideDesign& s)
{
    QLinearGradient gradient(0, 0, Width, Height);
    gradient.setColorAt(0, tone(s.hue, 200, 230));
    gradient.setColorAt(1, tone(s.hue + s.hueShift, 230, 90));
    p.fillRect(0, 0, Width, Height, gradient);
    QRadialGradient glow(Width * 0.75, Height * 0.25, 160);
    glow.setColorAt(0, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(0, 0, Width, Height, glow);
}

// Only Bars, Stars, Headlines and Notes draw from random. Because writeSlide passes the same
// generator on to addGrain, changing how many numbers a motif draws also changes a JPEG's grain.
void drawMotif(QPainter& p, const SlideDesign& s, QRandomGenerator& random)
{
    // Filled shapes get no outline unless a case sets a pen. A pen set here carries over into
    // drawTexts, which sets its own.
    p.setPen(Qt::NoPen);
    switch (s.motif) {
    case Motif::Rings:
        for (int i = 0; i < 14; ++i) {
            p.setPen(QPen(tone(s.hue + 20 * i, 120, 255, 70), 2 + i % 4));
            p.setBrush(Qt::NoBrush);
            // Radii grow by 14 from 20 to 202, all centred at (250, 70), so the outer rings are
            // clipped by the picture's edges.
            const int r = 20 + 14 * i;
            p.drawEllipse(QPoint(250, 70), r, r);
        }
        break;
    case Motif::Waves:
        for (int line = 0; line < 12; ++line) {
            QPainterPath path(QPointF(0, 60 + 12 * line));
            for (int x = 0; x <= Width; x += 8)
                path.lineTo(x, 60 + 12 * line + 14 * std::sin(x / 30.0 + line * 0.6));
            p.setPen(QPen(tone(s.hue + 8 * line, 90, 255, 110), 2));
            p.drawPath(path);
        }
        break;
    case Motif::Bars:
        for (int i = 0; i < 20; ++i) {
            // Heights range from 20 to 129 with every bar ending at y 170, just above the text
            // band that starts at 172.
            const int h = 20 + int(random.bounded(110));
            p.setBrush(tone(s.hue + 6 * i, 170, 250, 170));
            // Bars step 15.5 pixels, so the last one spans 302.5 to 313.5 and stays inside the
            // 320-pixel width.
            p.drawRoundedRect(QRectF(8 + 15.5 * i, 170 - h, 11, h), 3, 3);
        }
        break;
    case Motif::Stars:
        for (int i = 0; i < 90; ++i) {
            // bounded(n) yields 0..n-1, so star radii are 1 to 4 and alphas are 120 to 254, placed
            // in the top 150 rows.
            const int size = 1 + int(random.bounded(4));
            p.setBrush(QColor(255, 255, 230, 120 + int(random.bounded(135))));
            p.drawEllipse(QPointF(random.bounded(Width), random.bounded(150)), size, size);
        }
        p.setBrush(QColor(255, 250, 210));
        p.drawEllipse(QPoint(258, 52), 30, 30);
        p.setBrush(tone(s.hue, 200, 200));
        // A disc in the background's hue, offset from the pale one, covers part of it to leave a
        // crescent moon.
        p.drawEllipse(QPoint(272, 44), 28, 28);
        break;
    case Motif::Sun: {
        QRadialGradient sun(250, 60, 60);
        sun.setColorAt(0, QColor(255, 240, 150));
        sun.setColorAt(0.5, QColor(255, 200, 60));
        sun.setColorAt(1, QColor(255, 160, 40, 0));
        p.setBrush(sun);
        p.drawEllipse(QPoint(250, 60), 60, 60);
        for (int i = 0; i < 3; ++i) {
            p.setBrush(QColor(255, 255, 255, 210));
            // Three clouds, each two ellipses; y alternates between 40 and 65, giving x 30, 110
            // and 190.
            const int x = 30 + 80 * i, y = 40 + 25 * (i % 2);
            p.drawEllipse(x, y, 70, 30);
            p.drawEllipse(x + 20, y - 15, 40, 35);
        }
        break;
    }
    case Motif::Headlines:
        for (int i = 0; i < 7; ++i) {
            // The first bar is brighter, like a headline above body lines of random length 120 to
            // 289.
            p.setBrush(QColor(255, 255, 255, i == 0 ? 200 : 90));
            p.drawRoundedRect(QRectF(16, 20 + 18 * i, 120 + random.bounded(170), 9), 4, 4);
        }
        break;
    case Motif::Road: {
        p.setBrush(QColor(60, 60, 70));
        // A trapezoid narrow at the top reads as a road vanishing into the distance; its bottom
        // corners lie outside the picture.
        QPolygonF road({QPointF(120, 40), QPointF(200, 40), QPointF(330, 170), QPointF(-10, 170)});
        p.drawPolygon(road);
        p.setBrush(QColor(255, 255, 255, 220));
        for (int i = 0; i < 5; ++i) {
            // The centre dashes widen and lengthen downwards (w 2 to 8, h 8 to 20) for the same
            // perspective.
            const double y = 48 + 25 * i, w = 2 + 1.5 * i, h = 8 + 3 * i;
            p.drawRect(QRectF(160 - w / 2, y, w, h));
        }
        break;
    }
    case Motif::Pitch:
        p.setBrush(QColor(40, 140, 60, 180));
        p.drawRect(10, 20, 300, 150);
        p.setPen(QPen(QColor(255, 255, 255, 220), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(10, 20, 300, 150);
        p.drawLine(160, 20, 160, 170);
        p.drawEllipse(QPoint(160, 95), 30, 30);
        p.drawRect(10, 60, 40, 70);
        p.drawRect(270, 60, 40, 70);
        break;
    case Motif::Notes: {
        QFont font("DejaVu Sans", 26);
        p.setFont(font);
        const QString notes = QString::fromUtf8("♪♫♩♬");
        for (int i = 0; i < 16; ++i) {
            p.setPen(tone(s.hue + 15 * i, 80, 255, 90 + int(random.bounded(120))));
            // x stays below Width - 30 so a 26-point glyph is not cut at the right edge; the four
            // glyphs repeat in turn.
            p.drawText(QPointF(random.bounded(Width - 30), 30 + random.bounded(130)), notes.at(i % notes.size()));
        }
        break;
    }
    }
}

// Titles and subtitle sit on a translucent dark band over the bottom 68 rows.
void drawTexts(QPainter& p, const SlideDesign& s)
{
    QFont titleFont("DejaVu Sans", 26, QFont::Bold);
    QFont subtitleFont("DejaVu Sans", 12);
    p.fillRect(0, 172, Width, 68, QColor(0, 0, 0, 110));
    const QString title = QString::fromUtf8(s.title);
    // The title shrinks by one point at a time until it fits 296 pixels, but never below 12
    // points, so a very long title can still overflow.
    while (QFontMetrics(titleFont).horizontalAdvance(title) > Width - 24 && titleFont.pointSize() > 12)
        titleFont.setPointSize(titleFont.pointSize() - 1);
    p.setFont(titleFont);
    // A dark copy 2 pixels lower and to the right acts as a drop shadow under the white title.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(QRect(14, 170, Width - 24, 44), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(Qt::white);
    p.drawText(QRect(12, 168, Width - 24, 44), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(subtitleFont);
    p.setPen(QColor(235, 235, 235));
    p.drawText(QRect(12, 208, Width - 24, 24), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(s.subtitle));
}

// A little grain, as in a photo: keeps gradients from banding and makes the pictures
// about as large as real slideshow images.
void addGrain(QImage& image, QRandomGenerator& random)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(13) gives 0..12, so each pixel's three channels shift together by -6..+6,
            // clamped to 0..255.
            const int d = int(random.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
}

bool writeSlide(const SlideDesign& s, const QDir& directory, QTextStream& out)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // Each slide's generator is seeded from its file name, so every slide gets its own sequence,
    // independent of the slides drawn before it.
    QRandomGenerator random(qHash(QByteArray(s.file)));
    {
        // The painter lives in its own block so it has finished with the image before addGrain
        // touches pixels and the writer saves them.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawBackground(p, s);
        drawMotif(p, s, random);
        drawTexts(p, s);
    }
    const bool png = QByteArray(s.file).endsWith(".png");
    // Only JPEGs get grain; PNGs keep their flat areas.
    if (!png)
        addGrain(image, random);
    const QString path = directory.filePath(s.file);
    QImageWriter writer(path, png ? "png" : "jpeg");
    if (!png) {
        writer.setQuality(88);
        writer.setProgressiveScanWrite(false);  // baseline: every slideshow receiver decodes it
        writer.setOptimizedWrite(false);
    } else {
        writer.setQuality(0);  // for PNG: the strongest compression
    }
    if (!writer.write(image)) {
        out << "cannot write " << path << ": " << writer.errorString() << "\n";
        return false;
    }
    // Reports the file's size on disk after writing.
    out << path << " " << QFileInfo(path).size() << " bytes\n";
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // A GUI application object is created before any font or QFontMetrics is used.
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2) {
        out << "usage: velmora_slidegen OUTPUT_DIRECTORY\n";
        return 2;
    }
    QDir directory(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the directory and any missing parents; a directory that already exists
    // counts as success.
    if (!directory.mkpath(".")) {
        out << "cannot create " << directory.path() << "\n";
        return 1;
    }
    bool ok = true;
    for (const SlideDesign& slide : Slides)
        ok = writeSlide(slide, directory, out) && ok;
    return ok ? 0 : 1;
}
