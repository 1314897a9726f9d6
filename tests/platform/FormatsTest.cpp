#include "platform/base/Digest.h"
#include "platform/image/Bitmap.h"
#include "platform/image/Fonts.h"
#include "support/TempFolder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace Velmora::Platform {
namespace {

TEST(Digest, MatchesThePublishedVectors)
{
    EXPECT_EQ(Digest::Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Digest::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::Crc32(AsBytes("123456789")), 0xcbf43926);

    const TempFolder folder;
    EXPECT_EQ(Digest::Md5OfFile(folder.Write("a", std::string(1'000'000, 'a'))), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(Digest::Md5OfFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(Digest::Md5OfFile(folder.Path()), std::nullopt);
}

TEST(Bitmap, SurvivesPngExactlyAndRefusesADamagedOne)
{
    Bitmap bitmap(5, 3);
    std::iota(bitmap.Pixels.begin(), bitmap.Pixels.end(), 0);
    Bytes png = bitmap.EncodePng();
    const Bitmap decoded = Bitmap::Decode(png).value();
    EXPECT_EQ(decoded.Width, 5);
    EXPECT_EQ(decoded.Pixels, bitmap.Pixels);

    png.resize(png.size() / 2);
    EXPECT_FALSE(Bitmap::Decode(png));
    EXPECT_FALSE(Bitmap::Decode(AsBytes("<svg width='1' height='1'/>")));
}

TEST(Bitmap, TakesAPictureOnlyForTheKindThatItsHeaderNames)
{
    // The header of a JPEG of 257 by 257 pixels, and then a picture of another kind, 16 million pixels large.
    const std::string disguised = "\xff\xd8\xff\xc0\x01\x01\x08\x01\x01\x01\x01\x03"
                                  "<svg xmlns='http://www.w3.org/2000/svg' width='4000' height='4000'>"
                                  "<rect width='4000' height='4000' fill='red'/></svg>";
    EXPECT_FALSE(Bitmap::Decode(AsBytes(disguised)));
}

TEST(Bitmap, ReadsJpeg)
{
    const TempFolder folder;
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 9, 4, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(red, nullptr, SDL_MapRGB(red->format, 255, 0, 0));
    IMG_SaveJPG(red, (folder / "red.jpg").c_str(), 95);
    SDL_FreeSurface(red);

    const Bitmap photo = Bitmap::Load(folder / "red.jpg").value();
    EXPECT_EQ(std::pair(photo.Width, photo.Height), std::pair(9, 4));
    EXPECT_GT(photo.At(8, 3)[0], 240);
    EXPECT_LT(photo.At(8, 3)[2], 16);
    EXPECT_EQ(photo.At(8, 3)[3], 255);
}

TEST(FindFont, FindsTheWeightAndNeverAnotherFamily)
{
    EXPECT_NE(FindFont("Comfortaa").value().Path, FindFont("Comfortaa", FontWeight::Bold).value().Path);
    std::set<std::filesystem::path> cuts;
    for (const FontWeight weight : {FontWeight::Regular, FontWeight::Medium, FontWeight::Bold, FontWeight::ExtraBold}) {
        cuts.insert(FindFont("Manrope", weight).value().Path);
    }
    EXPECT_EQ(cuts.size(), 4u);
    EXPECT_NE(FindFont("Noto Sans CJK JP").value().Index, FindFont("Noto Sans CJK SC").value().Index);
    EXPECT_FALSE(FindFont("No Such Family"));
}

}  // namespace
}  // namespace Velmora::Platform
