// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/OverlayPainting.h"
#include "platform/output/FigureSaveDialog.h"
#include "print/FigureFixture.h"
#include "print/FigureOut.h"
#include "print/PdfFile.h"
#include "print/PrintFixture.h"

namespace {

// Checks the figure that is copied to the clipboard or saved as PNG, SVG or PDF against the window
// FigureTest has drawn on. The copy is the reference: it is halved and compared with the canvas as
// shown, and the PNG and the PDF page are then compared with the copy. Saving runs through a fake
// save dialog and fake message boxes, so a test sets the answer first and reads the messages
// afterwards. The size here is the drawing area of 874 by 626 pixels, doubled.
constexpr QSize kFigure{1748, 1252};

// One fixed pixel format lets images be compared whole with ==, whatever format the clipboard
// hands back.
QImage copied()
{
    return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
}

QImage broughtDown(const QImage& figure)
{
    return figure.scaled(figure.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The largest gap of the three channels, not their sum: (10, 20, 30) against (15, 0, 30) has gaps
// of 5, 20 and 0 and gives 20.
int channelGap(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// How far two images of one size lie apart: the mean of each pixel's largest channel gap,
// and the share of pixels that differ plainly, by more than a third of the range.
struct Difference {
    double mean = 0;
    double plainShare = 0;
};

// The points in `at` must lie inside both images, and there must be at least one, since both sums
// are divided by their number.
Difference difference(const QImage& a, const QImage& b, const std::vector<QPoint>& at)
{
    Difference d;
    for (const QPoint& p : at) {
        const int gap = channelGap(a.pixel(p), b.pixel(p));
        d.mean += gap;
        // 85 is a third of 255, and the comparison is strict: a gap of 85 doesn't count as plain,
        // 86 does.
        d.plainShare += gap > 85 ? 1 : 0;
    }
    d.mean /= static_cast<double>(at.size());
    d.plainShare /= static_cast<double>(at.size());
    return d;
}

std::vector<QPoint> everyPixel(QSize size)
{
    std::vector<QPoint> all;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            all.emplace_back(x, y);
    return all;
}

class FigureCopy : public FigureTest {};

TEST_F(FigureCopy, IsTheDrawingAreaAtTwiceItsSizeOnTheClipboard)
{
    copyFigure(f);
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
    EXPECT_EQ(copied().size(), kFigure);
}

TEST_F(FigureCopy, BroughtDownToOneToOneIsTheCanvasAsShown)
{
    copyFigure(f);
    const QImage figure = broughtDown(copied());
    f.Shape1.setVisible(false);
    f.Label7.setVisible(false);
    f.Shape3.setVisible(false);
    const QImage window = shown();
    ASSERT_EQ(figure.size(), window.size());
    // Every edge is smoothed at the smaller size, where the window has whole pixels: a little
    // along every line and letter, plainly almost nowhere.
    const Difference d = difference(figure, window, everyPixel(window.size()));
    EXPECT_LT(d.mean, 8.0);
    EXPECT_LT(d.plainShare, 0.01);
}

// The eraser's outline, the name and the radius handle stay on the window but are left out of
// the copy: where the window differs without one of them (the outline, the grid lines the
// name's white box covers, the handle), the copy shows what lies beneath it.
TEST_F(FigureCopy, LeavesOutTheEraserOutlineTheNameAndTheHandleWhichStayOnTheWindow)
{
    const QImage withThem = shown();
    copyFigure(f);
    const QImage figure = broughtDown(copied());
    EXPECT_EQ(shown(), withThem);

    const std::pair<const char*, Overlay*> leftOut[] = {
        {"eraser outline", &f.Shape1}, {"name", &f.Label7}, {"radius handle", &f.Shape3}};
    for (const auto& [what, overlay] : leftOut) {
        EXPECT_TRUE(overlay->visible()) << what;
        overlay->setVisible(false);
        const QImage without = shown();
        overlay->setVisible(true);
        std::vector<QPoint> theirs;
        for (const QPoint& p : everyPixel(without.size())) {
            if (withThem.pixel(p) != without.pixel(p))
                theirs.push_back(p);
        }
        ASSERT_GT(theirs.size(), 30u) << what;
        int closerToWithout = 0;
        for (const QPoint& p : theirs) {
            const QRgb copy = figure.pixel(p);
            closerToWithout +=
                channelGap(copy, without.pixel(p)) < channelGap(copy, withThem.pixel(p));
        }
        EXPECT_GT(closerToWithout, static_cast<int>(theirs.size() * 9 / 10)) << what;
    }
}

TEST_F(FigureCopy, IsRenderedAtItsSizeNotEnlargedFromTheWindow)
{
    copyFigure(f);
    const QImage figure = copied();
    // Enlarged pixel for pixel, every two-by-two block would be of one colour.
    int mixedBlocks = 0;
    // Steps of two cover the image in separate blocks. Width and height are even, so x + 1 and y +
    // 1 stay inside.
    for (int y = 0; y < figure.height(); y += 2)
        for (int x = 0; x < figure.width(); x += 2) {
            const QRgb first = figure.pixel(x, y);
            mixedBlocks += figure.pixel(x + 1, y) != first || figure.pixel(x, y + 1) != first
                    || figure.pixel(x + 1, y + 1) != first
                ? 1
                : 0;
        }
    // The copy has 874 × 626 = 547124 blocks, so this asks for fewer than one in 200, while a
    // plain enlargement would have none.
    EXPECT_GT(mixedBlocks, 2000);
}

class FigureSave : public FigureTest {
protected:
    std::string inDir(const std::string& name) const
    {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }
    void save(const std::string& path, FigureFormat format)
    {
        ask.answer = FigurePath{path, format};
        saveFigureAs(f, ask, dialogs);
    }
    // The figure saved as SVG, with nothing told; empty where it was not written.
    QByteArray savedSvg()
    {
        save(inDir("figure.svg"), FigureFormat::Svg);
        EXPECT_TRUE(dialogs.told.empty());
        QFile file(QString::fromStdString(inDir("figure.svg")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList filesInDir() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    FakeFigureSaveDialog ask;
    FakeDialogs dialogs;
};

TEST_F(FigureSave, OffersTheDatedNameUnderItsTitle)
{
    // No answer is set, so this is a cancelled save; the fake has still recorded what it was
    // offered.
    saveFigureAs(f, ask, dialogs);
    ASSERT_EQ(ask.offered.size(), 1u);
    EXPECT_EQ(ask.offered[0].title, "図を保存");
    EXPECT_EQ(ask.offered[0].text, figureFileName(today()));
    EXPECT_EQ(figureFileName({2026, 1, 5}), "円周角_2026-01-05.png");
}

TEST_F(FigureSave, CancelledWritesNothingAndTellsNothing)
{
    saveFigureAs(f, ask, dialogs);
    EXPECT_TRUE(filesInDir().isEmpty());
    EXPECT_TRUE(dialogs.told.empty());
}

TEST_F(FigureSave, PngIsTheCopysImageAt192Dpi)
{
    save(inDir("figure.png"), FigureFormat::Png);
    ASSERT_TRUE(dialogs.told.empty());
    QFile file(QString::fromStdString(inDir("figure.png")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Looks at the file's own signature, so that the format is checked and not just the ending of
    // the name.
    EXPECT_EQ(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    const QImage png(file.fileName());
    EXPECT_EQ(png.size(), kFigure);
    // PNG stores whole dots per metre, and an inch is 0.0254 metres. 192 dots per inch round to
    // 7559 per metre, which gives back 191.9986, hence the tolerance.
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 192, 0.1);
    EXPECT_NEAR(png.dotsPerMeterY() * 0.0254, 192, 0.1);
    copyFigure(f);
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), copied());
}

TEST_F(FigureSave, SvgDrawsTheOverlaysAsShapesAndTextOverTheCanvasImage)
{
    QXmlStreamReader svg(savedSvg());
    std::map<std::string, int> elements;
    std::string text, viewBox;
    std::map<std::string, double> fontSizeOf;  // of each text, in the drawing area's pixels
    QImage embedded;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        const std::string name = svg.name().toString().toStdString();
        ++elements[name];
        if (name == "svg")
            viewBox = svg.attributes().value("viewBox").toString().toStdString();
        if (name == "image") {
            const QString data = svg.attributes().value("xlink:href").toString();
            embedded.loadFromData(QByteArray::fromBase64(data.section(',', 1).toLatin1()));
        }
        if (name == "text") {
            const double size = svg.attributes().value("font-size").toDouble();
            const std::string caption = svg.readElementText().toStdString();
            fontSizeOf[caption] = size;
            text += caption;
        }
    }
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(viewBox, "0 0 874 626");
    EXPECT_EQ(elements["image"], 1);
    EXPECT_EQ(embedded.size(), kFigure);  // the canvas image at twice its size
    // The grid alone is 61 lines; with the chords, radii, straight line and traces more.
    EXPECT_GT(elements["polyline"] + elements["line"] + elements["path"], 61);
    EXPECT_GE(elements["circle"] + elements["ellipse"], 1);  // the circle; the dots are hidden
    // Letters as large as on the window: 21.75 points at its 96 dots per inch.
    for (const char* letter : {"Ｐ", "Ａ", "Ｂ", "Ｃ", "O"})
        EXPECT_NEAR(fontSizeOf[letter], 29, 0.5) << letter;
    EXPECT_EQ(text.find("花子"), std::string::npos);
}

// A viewer shows the letters in the face the window shows them in where it has that face, and
// otherwise in one of their kind: every font-family of the file names the face the machine
// really uses and ends in a generic family.
TEST_F(FigureSave, SvgNamesTheFacesTheWindowUsesAndAGenericFamily)
{
    QXmlStreamReader svg(savedSvg());
    const QString letterFace = QFontInfo(cachedFont(f.Label2(LetterO).style().font)).family();
    const QString gothicFace = QFontInfo(cachedFont({Face::Gothic, 12, false})).family();
    int texts = 0, named = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement
            || !svg.attributes().hasAttribute("font-family"))
            continue;
        ++named;
        QStringList families = svg.attributes().value("font-family").toString().split(',');
        for (QString& family : families)
            family = family.trimmed().remove('\'').remove('"');
        const std::string all = families.join(',').toStdString();
        ASSERT_GE(families.size(), 2) << all;
        const bool isText = svg.name() == QLatin1String("text");
        if (isText) {  // the letters, in the Mincho face
            EXPECT_EQ(families.first().toStdString(), letterFace.toStdString()) << all;
            EXPECT_EQ(families.last().toStdString(), "serif") << all;
        } else {  // the painter's default before them, the Gothic face
            EXPECT_TRUE(families.first() == letterFace || families.first() == gothicFace) << all;
            EXPECT_TRUE(families.last() == "serif" || families.last() == "sans-serif") << all;
        }
        texts += isText ? 1 : 0;
    }
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_GE(texts, 5);  // O, A, B and the traces' letters at least
    EXPECT_GT(named, texts);
}

TEST_F(FigureSave, PdfIsOnePageTheSizeOfTheDrawingAreaShowingTheFigure)
{
    save(inDir("figure.pdf"), FigureFormat::Pdf);
    ASSERT_TRUE(dialogs.told.empty());
    const PdfFile pdf(inDir("figure.pdf"));
    EXPECT_EQ(pdf.pages(), 1);
    // 874 by 626 pixels at 96 dots per inch, in points.
    EXPECT_NEAR(pdf.width(), 655.5, 1);
    EXPECT_NEAR(pdf.height(), 469.5, 1);
    // At 96 dots per inch one pixel of the page matches one pixel of the drawing area, so the
    // halved copy can be laid over it.
    const QImage page = pdf.image(96).convertToFormat(QImage::Format_RGB32);
    copyFigure(f);
    const QImage figure = broughtDown(copied());
    // Rounding the page size to whole pixels can leave the two images a pixel apart, so only the
    // area they share is compared. The assertions below keep that area from shrinking further.
    const QSize common = page.size().boundedTo(figure.size());
    ASSERT_GE(common.width(), 873);
    ASSERT_GE(common.height(), 625);
    const Difference d = difference(page, figure, everyPixel(common));
    EXPECT_LT(d.mean, 10.0);
    EXPECT_LT(d.plainShare, 0.02);
    // The letters too, which stand out little against the whole page.
    for (LabelOverlay* letter : f.Label2) {
        // Cut to the shared area so that no point falls outside either image.
        const QRect box = enclosing(letter->bounds()) & QRect(QPoint(), common);
        std::vector<QPoint> inside;
        for (const QPoint& p : everyPixel(box.size()))
            inside.push_back(p + box.topLeft());
        // A lost letter would hardly move the share over the whole page; within its own box it
        // does, so a limit of a tenth is enough here.
        EXPECT_LT(difference(page, figure, inside).plainShare, 0.1) << letter->caption();
    }
}

// The canvas image is stored without loss, exactly as drawn at twice the window's size; the
// letters are text, and their ink is as large as in the PNG, which shows the window at twice
// its size.
TEST_F(FigureSave, PdfKeepsTheCanvasImageExactAndTheLettersAsTextOfTheirSize)
{
    save(inDir("figure.pdf"), FigureFormat::Pdf);
    save(inDir("figure.png"), FigureFormat::Png);
    ASSERT_TRUE(dialogs.told.empty());
    const PdfFile pdf(inDir("figure.pdf"));
    const std::vector<PdfFile::Image> images = pdf.images();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].encoding, "image");  // not "jpeg"
    const QImage canvasImage = f.gamen.widget().figureImage(kScale);
    EXPECT_TRUE(pdf.firstImage().convertToFormat(QImage::Format_RGB32)
                == canvasImage.convertToFormat(QImage::Format_RGB32));

    const std::string text = pdf.text();
    const QImage page = pdf.image(96 * kScale).convertToFormat(QImage::Format_RGB32);
    const QImage png(QString::fromStdString(inDir("figure.png")));
    const auto ink = [](const QImage& image, const QRect& box) {
        QRect found;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    found |= QRect(x, y, 1, 1);
        return found;
    };
    for (LabelOverlay* letter : f.Label2) {
        if (!letter->visible())
            continue;
        EXPECT_NE(text.find(letter->caption()), std::string::npos) << letter->caption();
        const QRectF b(letter->left(), letter->top(), letter->size().width,
                       letter->size().height);
        const QRect box = QRectF(b.topLeft() * kScale, b.size() * kScale).toAlignedRect()
            & page.rect() & png.rect();
        const QRect onPage = ink(page, box), inPng = ink(png, box);
        ASSERT_FALSE(inPng.isEmpty()) << letter->caption();
        EXPECT_NEAR(onPage.width(), inPng.width(), 2) << letter->caption();
        EXPECT_NEAR(onPage.height(), inPng.height(), 2) << letter->caption();
    }
}

TEST_F(FigureSave, AFailureIsToldWithThePathAndTheReason)
{
    // A folder that already has the target's name makes the second case fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.png"));
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {inDir("missing/figure.png"), "保存するフォルダーが見つかりません。"},
        {inDir("taken.png"), "同じ名前のフォルダーがあります。"},
    };
    for (const Case& c : cases) {
        // Messages pile up in the fake, so they are cleared for each case to have exactly one.
        dialogs.told.clear();
        save(c.path, FigureFormat::Png);
        ASSERT_EQ(dialogs.told.size(), 1u) << c.path;
        EXPECT_EQ(dialogs.told[0].title, "図を保存");
        const std::string& message = dialogs.told[0].text;
        // Position 0 means that the message begins with this text: the failure, then the path,
        // each ended by a carriage return.
        EXPECT_EQ(message.find("図を保存できませんでした。\r" + c.path + "\r"), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    EXPECT_EQ(filesInDir(), QStringList{"taken.png"});
}

// The disk fills up while the file is written: the file that was there stays as it was.
TEST_F(FigureSave, AFileThatCannotBeWrittenWholeLeavesTheOldOneAsItWas)
{
    const std::string path = inDir("figure.png");
    QFile old(QString::fromStdString(path));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old figure");
    old.close();

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    rlimit small = before;
    small.rlim_cur = 4096;  // far less than the figure
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    const auto previous = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    save(path, FigureFormat::Png);
    // Limit and signal are put back before the first assertion: a failing ASSERT leaves the test
    // at once, and the small limit would then hit later writes of this process.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, previous);

    ASSERT_EQ(dialogs.told.size(), 1u);
    EXPECT_NE(dialogs.told[0].text.find("ファイルが大きすぎます。"), std::string::npos);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old figure");
    // The listing includes hidden files, so this also shows that no partly written file stays
    // beside the old one.
    EXPECT_EQ(filesInDir(), QStringList{"figure.png"});
}

}  // namespace
