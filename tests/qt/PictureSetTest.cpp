#include "PictureSet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Art.h"
#include "Darken.h"
#include "MainWindow.h"

namespace {

const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

PictureRef Img(int i) {
    return {PictureRef::CnImg, static_cast<int16_t>(i)};
}
PictureRef ImgM(int i) {
    return {PictureRef::CnImgM, static_cast<int16_t>(i)};
}
PictureRef Stock(int i) {
    return {PictureRef::Stock, static_cast<int16_t>(i)};
}

// Pixel at board pixel (x, y); at scale 2 every board pixel is a 2 x 2 block,
// and all four must agree.
QRgb At(const QImage& img, int x, int y, int scale) {
    const QRgb c = img.pixel(x * scale, y * scale);
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            if (img.pixel(x * scale + dx, y * scale + dy) != c) return qRgba(1, 2, 3, 0);  // no such colour
    return c;
}

bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

class PictureSetTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { set_ = std::make_unique<PictureSet>(); }
    static void TearDownTestSuite() { set_.reset(); }
    int Scale() const { return GetParam(); }
    const QImage& Image(PictureRef p) const { return set_->Image(p, Scale()); }

    static std::unique_ptr<PictureSet> set_;
};
std::unique_ptr<PictureSet> PictureSetTest::set_;

TEST_P(PictureSetTest, EveryPictureHasItsBoardSizeAtThisScaleIn24BitColour) {
    const int s = Scale();
    auto check = [&](PictureRef p) {
        const Size16 size = PictureSize(p);
        const QImage& img = set_->Image(p, s);
        EXPECT_EQ(img.size(), QSize(size.W * s, size.H * s)) << int(p.Kind) << " " << p.Index;
        EXPECT_FALSE(img.hasAlphaChannel()) << int(p.Kind) << " " << p.Index;
    };
    for (int i = 0; i <= 106; ++i) check(Img(i));
    for (int i = 1; i <= 104; ++i) check(ImgM(i));
    for (int pos : StockPositions) check(Stock(pos));
    EXPECT_EQ(Image(Stock(54)).width(), 119 * s);
    EXPECT_EQ(Image(Stock(64)).width(), 107 * s);
    EXPECT_EQ(Image(Stock(74)).width(), 95 * s);
    EXPECT_EQ(Image(Stock(84)).width(), 83 * s);
    EXPECT_EQ(Image(Stock(94)).width(), 71 * s);
}

// A QImage over outside pixels needs them 32-bit aligned. Where the build
// stored a picture raw, its bytes lie in the program at whatever address the
// resource compiler gave them.
TEST_P(PictureSetTest, EveryPictureStartsOnAFourByteBoundary) {
    auto check = [&](PictureRef p) {
        const auto address = reinterpret_cast<quintptr>(Image(p).constBits());
        EXPECT_EQ(address % 4, 0u) << int(p.Kind) << " " << p.Index << " at 0x" << std::hex << address;
    };
    for (int i = 0; i <= 106; ++i) check(Img(i));
    for (int i = 1; i <= 104; ++i) check(ImgM(i));
    for (int pos : StockPositions) check(Stock(pos));
}

TEST_P(PictureSetTest, NormalFacesAreWhiteInsideABlackFrameWithGreenCorners) {
    const int s = Scale();
    for (int i = 1; i <= 52; ++i) {
        const QImage& f = Image(Img(i));
        for (int x = 1; x < 70; ++x) {
            ASSERT_EQ(At(f, x, 0, s), kBlack) << i << " top " << x;
            ASSERT_EQ(At(f, x, 95, s), kBlack) << i << " bottom " << x;
        }
        for (int y = 1; y < 95; ++y) {
            ASSERT_EQ(At(f, 0, y, s), kBlack) << i << " left " << y;
            ASSERT_EQ(At(f, 70, y, s), kBlack) << i << " right " << y;
        }
        EXPECT_EQ(At(f, 0, 0, s), kGreen) << i;
        EXPECT_EQ(At(f, 70, 0, s), kGreen) << i;
        EXPECT_EQ(At(f, 0, 95, s), kGreen) << i;
        EXPECT_EQ(At(f, 70, 95, s), kGreen) << i;
        // The paper just inside the frame, away from the corner indices.
        EXPECT_EQ(At(f, 1, 48, s), kWhite) << i;
        EXPECT_EQ(At(f, 69, 48, s), kWhite) << i;
        EXPECT_EQ(At(f, 35, 1, s), kWhite) << i;
        EXPECT_EQ(At(f, 35, 94, s), kWhite) << i;
    }
}

// The suits run spades, hearts, clubs, diamonds; each from ace to king.
TEST_P(PictureSetTest, FaceIndicesHoldTheirCards) {
    const int s = Scale();
    const struct {
        int index;
        const char* code;
    } cards[] = {{1, "AS"},  {13, "KS"}, {14, "AH"}, {26, "KH"},
                 {27, "AC"}, {39, "KC"}, {40, "AD"}, {52, "KD"}};
    for (const auto& c : cards) {
        const QString path = QStringLiteral(":/faces/%1x/%2.png").arg(s).arg(QLatin1String(c.code));
        const QImage rendered(path);
        ASSERT_FALSE(rendered.isNull()) << c.code;
        EXPECT_TRUE(SamePixels(Image(Img(c.index)), FaceFromRender(rendered, s))) << c.code;
    }
    // And they look the part: the ace of spades has no red, its big pip is
    // black; the diamonds show red in the corner index a strip keeps.
    const QImage& aceOfSpades = Image(Img(1));
    bool red = false;
    for (int y = 0; y < aceOfSpades.height(); ++y)
        for (int x = 0; x < aceOfSpades.width(); ++x) {
            const QColor c = aceOfSpades.pixelColor(x, y);
            red = red || c.red() > c.green() + 60;
        }
    EXPECT_FALSE(red);
    EXPECT_EQ(At(aceOfSpades, 35, 48, s), kBlack);
    for (int index : {40, 52}) {
        const QImage& strip = Image(ImgM(index));
        bool stripRed = false;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = 0; x < 12 * s; ++x) stripRed = stripRed || strip.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_TRUE(stripRed) << index;
    }
}

TEST_P(PictureSetTest, MarkedFacesAreTheNormalFacesDarkened) {
    for (int i = 1; i <= 52; ++i) {
        const QImage& normal = Image(Img(i));
        const QImage& marked = Image(Img(i + 52));
        ASSERT_EQ(marked.size(), normal.size());
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x)
                ASSERT_EQ(marked.pixel(x, y), DarkenPixel(normal.pixel(x, y), x, y))
                    << i << " " << x << "," << y;
    }
    if (Scale() == 1) {
        EXPECT_EQ(Image(Img(53)).pixel(1, 48), qRgb(156, 154, 156));  // (1, 0) of the pattern
        EXPECT_EQ(Image(Img(104)).pixel(0, 0), qRgb(0, 77, 0));
    }
}

TEST_P(PictureSetTest, FaceStripsAreTheTop28RowsOfTheirFaces) {
    const int s = Scale();
    for (int i = 1; i <= 104; ++i)
        EXPECT_TRUE(SamePixels(Image(ImgM(i)), Image(Img(i)).copy(0, 0, 71 * s, 28 * s))) << i;
}

TEST_P(PictureSetTest, BackIsBlueShadedInABlackFrameWithItsLowerCornersCut) {
    const int s = Scale();
    const QImage& back = Image(Img(FullBackIndex));
    EXPECT_EQ(At(back, 0, 0, s), kBlack);
    EXPECT_EQ(At(back, 70, 0, s), kBlack);
    EXPECT_EQ(At(back, 0, 95, s), kGreen);
    EXPECT_EQ(At(back, 70, 95, s), kGreen);
    EXPECT_EQ(At(back, 35, 0, s), kBlack);
    EXPECT_EQ(At(back, 0, 48, s), kBlack);
    EXPECT_EQ(At(back, 70, 48, s), kBlack);
    EXPECT_EQ(At(back, 35, 95, s), kBlack);
    const QColor dark = back.pixelColor(8 * s, 8 * s), pale = back.pixelColor(62 * s, 87 * s);
    EXPECT_GT(dark.blue(), dark.red());
    EXPECT_GT(pale.blue(), pale.red());
    EXPECT_LT(dark.lightness(), pale.lightness());
}

TEST_P(PictureSetTest, BackStripsAreTheTopOfTheBackAndOnlyTheFirstHasItsCornersCut) {
    const int s = Scale();
    const QImage top = Image(Img(FullBackIndex)).copy(0, 0, 71 * s, 7 * s);
    const QImage& stacked = Image(Img(StackedBackStripIndex));
    const QImage& first = Image(Img(FirstBackStripIndex));
    EXPECT_TRUE(SamePixels(stacked, top));
    EXPECT_EQ(At(stacked, 0, 0, s), kBlack);
    EXPECT_EQ(At(stacked, 70, 0, s), kBlack);
    EXPECT_EQ(At(first, 0, 0, s), kGreen);
    EXPECT_EQ(At(first, 70, 0, s), kGreen);
    for (int y = 0; y < 7 * s; ++y)
        for (int x = 0; x < 71 * s; ++x) {
            const bool corner = y < s && (x < s || x >= 70 * s);
            if (!corner) {
                ASSERT_EQ(first.pixel(x, y), top.pixel(x, y)) << x << "," << y;
            }
        }
}

// A pile shows its front back whole at the left and, every 12 pixels further
// right, the right-hand 12 columns of the next back.
TEST_P(PictureSetTest, StockPicturesArePilesOfBacks) {
    const int s = Scale();
    const QImage& back = Image(Img(FullBackIndex));
    EXPECT_TRUE(SamePixels(Image(Stock(94)), back));
    for (int pos : StockPositions) {
        const QImage& pile = Image(Stock(pos));
        const int backs = (104 - pos) / 10;
        // The bottom row is left out: there the cut corner of one back shows
        // the frame of the back behind it.
        for (int y = 0; y < 95 * s; ++y)
            for (int x = 0; x < pile.width(); ++x) {
                const int behind = x < 71 * s ? 0 : (x - 71 * s) / (12 * s) + 1;
                ASSERT_EQ(pile.pixel(x, y), back.pixel(x - behind * 12 * s, y))
                    << pos << " " << x << "," << y;
            }
        EXPECT_EQ(At(pile, 0, 95, s), kGreen) << pos;
        EXPECT_EQ(At(pile, pile.width() / s - 1, 95, s), kGreen) << pos;
        if (backs > 1) {
            EXPECT_EQ(At(pile, 70, 95, s), kBlack) << pos;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureSetTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

// Pictures are unpacked when a screen first shows them, at its scale only.
class PictureSetOnScreen : public ::testing::Test {
protected:
    PictureSetOnScreen() : window_(pictures_) { window_.Game().frmMain_Load(4321.5f); }

    // The board painted on a device of the given pixel ratio.
    QImage Render(qreal ratio) {
        QImage image(QSize(1025, 534) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        window_.Board()->render(&image);
        return image;
    }

    // The first stock pile lies at (890, 15) on the board.
    static QImage StockArea(const QImage& board, qreal ratio, const QImage& pile) {
        return board.copy(qRound(890 * ratio), qRound(15 * ratio), qRound(pile.width() * ratio / 2),
                          qRound(pile.height() * ratio / 2));
    }

    PictureSet pictures_;
    MainWindow window_;
};

TEST_F(PictureSetOnScreen, AOneTimesScreenNeverUnpacksTheDoubleSet) {
    EXPECT_EQ(pictures_.UnpackedCount(1), 0);
    EXPECT_EQ(pictures_.UnpackedCount(2), 0);
    window_.show();
    const QImage shown = window_.Board()->grab().toImage();
    QApplication::processEvents();
    // The first deal shows the back's strips, up to ten faces and a pile.
    EXPECT_GE(pictures_.UnpackedCount(1), 4);
    EXPECT_LE(pictures_.UnpackedCount(1), 13) << "only what the board shows";
    EXPECT_EQ(pictures_.UnpackedCount(2), 0);
    const QImage& pile = pictures_.Image({PictureRef::Stock, 54}, 1);
    EXPECT_EQ(shown.copy(890, 15, pile.width(), pile.height()), pile);
}

TEST_F(PictureSetOnScreen, ADoubleScreenShowsTheDoubleSetPixelForPixel) {
    const QImage board = Render(2);
    EXPECT_EQ(pictures_.UnpackedCount(1), 0);
    EXPECT_GE(pictures_.UnpackedCount(2), 4);
    const QImage& pile = pictures_.Image({PictureRef::Stock, 54}, 2);
    EXPECT_EQ(StockArea(board, 2, pile), pile);
}

// Between 1 and 2 the double set is scaled down smoothly: pixel doubling of
// the 1x set, or nearest-pixel scaling, would show only colours the picture
// has; smoothing blends its edges into new ones.
TEST_F(PictureSetOnScreen, ARatioBetweenOneAndTwoShowsTheDoubleSetSmoothed) {
    const QImage board = Render(1.25);
    EXPECT_EQ(pictures_.UnpackedCount(1), 0) << "a ratio of 1.25 takes the 2x pictures";
    EXPECT_GE(pictures_.UnpackedCount(2), 4);
    const QImage& pile = pictures_.Image({PictureRef::Stock, 54}, 2);
    QSet<QRgb> own;
    for (int y = 0; y < pile.height(); ++y)
        for (int x = 0; x < pile.width(); ++x) own.insert(pile.pixel(x, y));
    const QImage shown = StockArea(board, 1.25, pile);
    int blended = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) blended += !own.contains(shown.pixel(x, y));
    EXPECT_GT(blended, shown.width() * shown.height() / 20) << "the 2x pictures are not smoothed";
}

// The name of the mapping that holds address, from /proc/self/maps.
std::string MappingOf(const void* address) {
    std::ifstream maps("/proc/self/maps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        uintptr_t start = 0, end = 0;
        char dash = 0;
        std::string perms, offset, device, inode, name;
        fields >> std::hex >> start >> dash >> end >> perms >> offset >> device >> inode;
        std::getline(fields >> std::ws, name);
        if (start <= at && at < end) return name;
    }
    return "(no mapping)";
}

// The soak tells a leak from pictures unpacked on first use by this name.
TEST(PictureSetMemory, EachScaleUnpacksIntoMemoryOfItsOwnName) {
    PictureSet set;
    for (int scale : {1, 2}) {
        const std::string want = "velmora-pictures-" + std::to_string(scale) + "x";
        for (PictureRef p : {Img(1), Img(104), Img(FirstBackStripIndex), Stock(54), Stock(94)})
            EXPECT_NE(MappingOf(set.Image(p, scale).constBits()).find(want), std::string::npos)
                << want << ": " << int(p.Kind) << " " << p.Index;
    }
}

TEST(PictureSetIcon, HasA48A32AndA16PixelImageOfTwoCards) {
    PictureSet set;
    const QIcon& icon = set.WindowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage img = icon.pixmap(size, size).toImage();
        ASSERT_EQ(img.size(), QSize(size, size)) << size;
        int white = 0, blue = 0, clear = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() == 0)
                    ++clear;
                else if (img.pixel(x, y) == 0xFFFFFFFFu)
                    ++white;
                else if (c.alpha() == 255 && c.blue() > c.red() + 60)
                    ++blue;
            }
        // The white card in front, the back of the card behind, and the
        // ground around the tilted pair.
        EXPECT_GT(white, size * size / 8) << size;
        EXPECT_GT(blue, size * size / 20) << size;
        EXPECT_GT(clear, size * size / 10) << size;
    }
}

}  // namespace
