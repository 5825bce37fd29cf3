/*
 * Draws command lists into an offscreen picture of 100 × 100 pixels, reads it back and compares
 * colours or counts pixels. The fixture writes each test picture to a temporary folder as a
 * texture file, and the renderer loads it from there when it is drawn. Deleting such a file
 * therefore shows whether a texture was still held in memory. The last test needs no renderer and
 * compares texture files among the assets with the PNG files beside them.
 */
#include <gmock/gmock.h>
#include <lz4.h>

#include <deque>
#include <fstream>
#include <functional>

#include "desktop/Folders.h"
#include "desktop/graphics/Offscreen.h"
#include "desktop/graphics/TextureFile.h"
#include "runtime/assets/AssetError.h"
#include "scratch/TemporaryFolder.h"

namespace tolvane {
namespace {

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel orange{200, 100, 0, 255};
constexpr Pixel clear{};
constexpr Rect whole{0, 0, 1, 1};
constexpr int side = 100;
constexpr Rect screen{0, 0, side, side};

// Allows each channel to be 3 off, for rounding in blending and filtering, and ignores alpha. The
// unary plus prints the channels as numbers instead of characters.
MATCHER_P3(IsAbout, red, green, blue, "") {
  *result_listener << +arg.red << ' ' << +arg.green << ' ' << +arg.blue;
  return std::abs(arg.red - red) <= 3 && std::abs(arg.green - green) <= 3 &&
         std::abs(arg.blue - blue) <= 3;
}

int count(const Bitmap& bitmap, const std::function<bool(Pixel)>& holds) {
  return static_cast<int>(std::count_if(bitmap.data(), bitmap.data() + bitmap.pixelCount(), holds));
}

int count(const Bitmap& bitmap, Pixel color) {
  return count(bitmap, [color](Pixel pixel) { return pixel == color; });
}

// Builds the content of a texture file: width and height as two ints, then all rows as one LZ4
// block. The block is first given the worst-case size and then cut to what the compressor really
// wrote.
std::string packed(const Bitmap& bitmap) {
  const int sides[] = {bitmap.width(), bitmap.height()};
  const int size = bitmap.bytesPerRow() * bitmap.height();
  std::string block(LZ4_compressBound(size), '\0');
  block.resize(LZ4_compress_default(reinterpret_cast<const char*>(bitmap.data()), block.data(),
                                    size, LZ4_compressBound(size)));
  return std::string(reinterpret_cast<const char*>(sides), sizeof sides) + block;
}

class RendererTest : public testing::Test {
 protected:
  // Writes the picture and returns an image that refers to its file. The colours used here are
  // opaque or fully clear, so they are the same with and without premultiplied alpha. The number
  // of images so far makes the file name unique.
  const Image* picture(int size, const std::function<Pixel(int, int)>& pixelAt) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) bitmap.at(x, y) = pixelAt(x, y);
    }
    const auto file = folder.path() / (std::to_string(images.size()) + ".texture");
    // The stream is a temporary, so the file is closed and complete before anything can draw it.
    std::ofstream(file) << packed(bitmap);
    return &images.emplace_back(Image{"", {}, file, {}});
  }
  const Image* plain(Pixel color) {
    return picture(16, [color](int, int) { return color; });
  }
  static Paint paint(ColorTransform color = {}, double alpha = 1) {
    return {{}, color, alpha, screen};
  }
  static DrawCommand filling(const Image* image, Paint how = paint()) {
    return {ImageQuad{image, whole, screen}, how};
  }
  static DrawCommand text(std::vector<Glyph> glyphs, std::optional<Outline> outline = {}) {
    return {std::make_shared<const TextLayout>(TextLayout{std::move(glyphs), outline}), paint()};
  }
  Bitmap drawn(const DrawList& list, Color background = {}, const Matrix& toPixels = {}) {
    renderer.draw(list, toPixels, background);
    return renderer.read();
  }

  TemporaryFolder folder;
  // A deque, because adding at its end leaves earlier elements in place and draw commands hold
  // pointers to them.
  std::deque<Image> images;
  // Stands before `offscreen`, which is built with it.
  Fonts fonts{findAssets()};
  Offscreen offscreen{side, side, fonts};
  Renderer& renderer = offscreen.renderer();
};

TEST_F(RendererTest, TransformsPicturesAndBoxesAlikeAndLeavesClearPixelsAlone) {
  const Image* leftHalf = picture(16, [](int x, int) { return x < 8 ? orange : clear; });
  const struct {
    Paint paint;
    int red, green, blue;
  } cases[] = {{paint(), 200, 100, 0},
               {paint({}, 0.5), 100, 50, 50},
               {paint({0.5, 1, 1, 0}), 100, 100, 0},
               {paint(ColorTransform::lightened(0.5)), 227, 177, 127},
               {paint(ColorTransform::lightened(1), 0.5), 127, 127, 177}};
  // Half alpha over the blue background gives 200 / 2, 100 / 2 and 100 / 2, hence 100, 50, 50.
  // Lightening by a half moves each channel half way to 255, so 200 becomes 227.
  for (const auto& [how, red, green, blue] : cases) {
    const Bitmap shown = drawn({filling(leftHalf, how)}, {0, 0, 100});
    EXPECT_THAT(shown.at(10, 50), IsAbout(red, green, blue));
    // The right half of the picture is clear, and even full lightening must not make it visible.
    EXPECT_THAT(shown.at(90, 50), IsAbout(0, 0, 100));
    EXPECT_THAT(drawn({{ColorQuad{{200, 100, 0}, screen}, how}}, {0, 0, 100}).at(10, 50),
                IsAbout(red, green, blue));
  }
}

TEST_F(RendererTest, ScalingLeavesNoDarkFringe) {
  const Image* spot =
      picture(64, [](int x, int y) { return std::hypot(x - 32, y - 32) < 21 ? white : clear; });
  // The spot is white on white, so a darker pixel can only come from the black of clear pixels
  // mixed in at its rim. The sizes cover shrinking and enlarging, and the offset of 0.3 keeps the
  // edges off the pixel grid.
  for (const double size : {7.0, 23.0, 100.0}) {
    const Bitmap shown =
        drawn({{ImageQuad{spot, whole, {0.3, 0.3, size, size}}, paint()}}, {255, 255, 255});
    EXPECT_EQ(count(shown, [](Pixel pixel) { return pixel.red < 252; }), 0) << size;
  }
}

TEST_F(RendererTest, FineDetailDrawnSmallAveragesOut) {
  // One column in four is white, so the mean is 255 / 4, about 64. Some five columns fall on each
  // pixel, and picking just one of them would give stripes of black and white.
  const Image* lines = picture(512, [](int x, int) { return x % 4 == 0 ? white : black; });
  const Bitmap shown = drawn({filling(lines)});
  for (int x = 0; x < side; ++x) EXPECT_THAT(shown.at(x, 50), IsAbout(64, 64, 64)) << x;
}

TEST_F(RendererTest, TilesMeetWithoutGapOrOverlapAtAnOddScale) {
  const Image* tile = plain(white);
  DrawList list;
  for (int i = 0; i < 144; ++i) {
    const auto [row, column] = std::div(i, 12);
    list.push_back({ImageQuad{tile, whole, {column * 13.0, row * 13.0, 13, 13}},
                    {{}, {}, 0.5, {0, 0, 200, 200}}});
  }
  // A tile is 13 × 0.731, about 9.5 pixels wide, so most edges fall inside a pixel. The tiles are
  // half transparent: an overlap would be brighter than 127 and a gap black, and either would
  // differ from the pixel at (3, 3).
  const Bitmap shown = drawn(list, {}, {0.731, 0, 0, 0.731, -0.4, -0.4});
  EXPECT_EQ(count(shown, shown.at(3, 3)), side * side);
  EXPECT_THAT(shown.at(3, 3), IsAbout(127, 127, 127));
}

TEST_F(RendererTest, EachCommandHasItsOwnClip) {
  const Image* image = plain(white);
  const auto within = [&](Rect clip) { return filling(image, {{}, {}, 1, clip}); };
  const Bitmap shown =
      drawn({within({5, 5, 10, 5}), within({30, 30, 0.1, 10}), within({40, 40, 5, 5})}, {},
            {2, 0, 0, 2, 0, 0});
  // Clips are scaled along with the picture: 10 × 5 units become 20 × 10 pixels and 5 × 5 become
  // 10 × 10. The one 0.1 wide covers a fifth of a pixel and must draw nothing.
  EXPECT_EQ(count(shown, white), 20 * 10 + 10 * 10);
  EXPECT_EQ(shown.at(10, 10), white);
  // An empty list still clears the picture, so nothing of the drawing before remains.
  EXPECT_EQ(count(drawn({}), black), side * side);
}

TEST_F(RendererTest, TextStandsOnItsBaselineWithItsOutlineAroundIt) {
  const auto square = [](bool bold) {
    return Glyph{{U'■', 60, {255, 255, 255}, bold}, Face::Words, {20, 70}};
  };
  const Bitmap bare = drawn({text({square(false)})});
  const Bitmap outlined = drawn({text({square(false)}, Outline{{200, 100, 0}, 5})});
  EXPECT_EQ(bare.at(50, 48), white);
  EXPECT_EQ(bare.at(50, 80), black);
  // The outline lies around the glyph and takes nothing from its face.
  EXPECT_EQ(count(outlined, white), count(bare, white));
  const double edge = std::sqrt(count(bare, white));
  // For a square with sides of `edge`, an outline 5 wide covers about 4 × edge × 5 pixels. The
  // tolerance amounts to 1.5 pixels of width and leaves room for the corners.
  EXPECT_NEAR(count(outlined, orange), 4 * edge * 5, 4 * edge * 1.5);
  EXPECT_GT(count(drawn({text({square(true)})}), white), count(bare, white));
}

TEST_F(RendererTest, TextIsSharpWhenEnlargedAndSurvivesAFullAtlas) {
  const Glyph small{{U'■', 12, {255, 255, 255}}, Face::Words, {4, 14}};
  const Matrix enlarged{5, 0, 0, 5, 0, 0};
  const Bitmap alone = drawn({text({small})}, {}, enlarged);
  // Pixels neither white nor black belong to a soft edge. Fewer than two per pixel of outline are
  // allowed, which a glyph made at size 12 and stretched fivefold would exceed.
  const int blurred = side * side - count(alone, white) - count(alone, black);
  EXPECT_LT(blurred, 2 * 4 * std::sqrt(count(alone, white)));

  std::vector<Glyph> crowd{small};
  // These are 182 large glyphs placed outside the picture, so they use up the atlas without being
  // seen. The small one comes first in the list and must look the same after they have crowded in.
  for (char32_t code = U'ぁ'; code <= U'ヶ'; ++code) {
    crowd.push_back({{code, 90, {}}, Face::Words, {500, 500}});
  }
  EXPECT_EQ(count(drawn({text(crowd)}, {}, enlarged), white), count(alone, white));
}

TEST_F(RendererTest, ReleasingKeepsOnlyWhatIsDrawnNext) {
  const Image* kept = plain(white);
  drawn({filling(kept)});
  const std::size_t withOne = renderer.textureBytes();
  drawn({filling(plain(orange))});
  EXPECT_GT(renderer.textureBytes(), withOne);

  // Without its file the picture can be drawn only from the texture already loaded.
  std::filesystem::remove(kept->texture);
  renderer.releaseTextures();
  EXPECT_EQ(drawn({filling(kept)}).at(50, 50), white);
  // Measured after a further drawing, since that decides what is kept: the orange texture wasn't
  // part of it and is gone.
  EXPECT_EQ(renderer.textureBytes(), withOne);
}

TEST_F(RendererTest, ASmallPictureCountsAsSmallAfterALargeOne) {
  drawn({filling(picture(1024, [](int, int) { return white; }))});
  const std::size_t before = renderer.textureBytes();
  drawn({filling(picture(16, [](int, int) { return orange; }))});
  // Only the small picture's own pixels may be added, whatever room reading the large one took.
  EXPECT_EQ(renderer.textureBytes() - before, sizeof(Pixel) * 16 * 16);
}

TEST_F(RendererTest, StaysWithinItsBudgetByDroppingWhatWasDrawnLongestAgo) {
  const Image* constant = plain(white);
  drawn({filling(constant)});
  // From here on this picture can't be loaded again, so dropping it even once makes the test fail.
  std::filesystem::remove(constant->texture);

  const Image large = *picture(2048, [](int, int) { return orange; });
  for (int i = 0; i < 7; ++i) {
    // Each copy is an image of its own, though all share one file. The constant picture is drawn
    // after each of them, which keeps it among the recently used while the large ones have to make
    // way.
    drawn({{ImageQuad{&images.emplace_back(large), whole, {0, 0, 2048, 2048}}, paint()}});
    EXPECT_LE(renderer.textureBytes(), Renderer::textureBudget);
    EXPECT_EQ(drawn({filling(constant)}).at(50, 50), white);
  }
}

TEST_F(RendererTest, NamesAPictureThatCannotBeRead) {
  const std::string sound = packed(Bitmap(16, 16));
  const Image image{"", {}, folder.path() / "lost.texture", {}};
  const auto isNamed = testing::ThrowsMessage<AssetError>(testing::HasSubstr("lost.texture"));
  const auto draw = [&] { drawn({filling(&image)}); };
  EXPECT_THAT(draw, isNamed);
  // In turn: a header cut short, a block lacking its last byte, a width of 17 that doesn't fit the
  // 16 × 16 pixels that follow, and the largest width an int can hold.
  for (const std::string& broken :
       {sound.substr(0, 5), sound.substr(0, sound.size() - 1), "\x11" + sound.substr(1),
        "\xff\xff\xff\x7f" + sound.substr(4)}) {
    std::ofstream(image.texture) << broken;
    EXPECT_THAT(draw, isNamed);
  }
}

TEST(TextureFile, HoldsThePremultipliedPixelsOfItsPicture) {
  // Shared by all pictures, so each reading must also replace the size left by the one before.
  Bitmap read;
  for (const char* name : {"ui/icons/sparkle", "story/rooms/pantry", "breads/kinds/plain0"}) {
    const std::string stem = findAssets() / "art" / name;
    Bitmap expected = Bitmap::load(stem + ".png");
    expected.premultiply();
    readTextureFile(stem + ".texture", read);
    // Must hold before the pixels are compared, as the comparison runs over the count of the first
    // picture alone.
    ASSERT_EQ(std::pair(read.width(), read.height()),
              std::pair(expected.width(), expected.height()));
    EXPECT_TRUE(std::equal(read.data(), read.data() + read.pixelCount(), expected.data())) << name;
  }
}

}  // namespace
}  // namespace tolvane
