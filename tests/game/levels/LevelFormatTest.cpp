/*
 * Checks the binary form of levels in both directions: records against exact bytes, then lenient
 * reading, then refusal. Small helpers build the input, either byte by byte or from JSON turned
 * into MessagePack. Unknown or missing parts of a record are tolerated, while broken bytes and
 * wrong types throw a ReadError.
 */
#include "game/levels/LevelFormat.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace Velmora {
namespace {

using LevelFormat::Read;
using LevelFormat::ReadError;
using LevelFormat::Write;

std::string Hex(const std::string& digits)
{
    std::string bytes;
    std::istringstream stream(digits);
    // Reads into an int, as reading into a char would take a single digit as a character.
    for (int byte = 0; stream >> std::hex >> byte;) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Packed(std::string_view json)
{
    std::string bytes;
    // The ordered kind keeps the keys as they are written. The plain one would sort them, and the
    // bytes would no longer match.
    nlohmann::ordered_json::to_msgpack(nlohmann::ordered_json::parse(json), bytes);
    return bytes;
}

template <class T>
void ExpectStoredAs(const T& record, const std::string& bytes)
{
    EXPECT_EQ(Write(record), bytes);
    EXPECT_EQ(Read<T>(bytes), record);
}

TEST(LevelFormat, StoresRecordsInTheirFixedForm)
{
    // 83 opens a map of three, A1 74 is the key t with type 1, A1 6F is o with direction 2, and 92
    // 03 05 is a list of two for the position.
    ExpectStoredAs(CarData{CarType::Car2_4, Orientation::East, {3, 5}}, Hex("83 A1 74 01 A1 6F 02 A1 70 92 03 05"));
    // An empty list of obstacles is stored as 90, but an empty list of grandmas as nil, C0.
    ExpectStoredAs(Puzzle{.Width = 2, .Height = 3, .Cars = {CarData{}}},
                   Hex("86 A1 77 02 A1 68 03 A1 63 91 83 A1 74 00 A1 6F 00 A1 70 92 00 00 A1 62 84 A1 6E 90 A1 73 90 "
                       "A1 77 90 A1 65 90 A1 6F 90 A1 70 C0"));
    ExpectStoredAs(PuzzlePkg{{1, 2, 3}, {7}, 10, 5},
                   Packed(R"({"classic": [1, 2, 3], "boss": [7], "boss_begin": 10, "boss_interval": 5})"));
    // Numbers take their shortest form: 127 fits in one byte, 128 needs CC in front, and -33 needs
    // D0 where -32 does not.
    ExpectStoredAs(std::vector{127, 128, 65536, -32, -33, -129}, Hex("96 7F CC 80 CE 00 01 00 00 E0 D0 DF D1 FF 7F"));
    ExpectStoredAs(
        Puzzle{
            .Wall = {{{0, 1}}, {{2, 3}}, {{4, 5}}, {{6, 7}}}, .Obstacles = {{8, 9}}, .Grandmas = {{{{1, 2}, {1, 5}}}}},
        Packed(R"({"w": 0, "h": 0, "c": [], "b": {"n": [[0, 1]], "s": [[2, 3]], "w": [[4, 5]], "e": [[6, 7]]},
                              "o": [[8, 9]], "p": [{"pts": [[1, 2], [1, 5]]}]})"));
}

TEST(LevelFormat, SkipsWhatItDoesNotKnowAndFillsInWhatIsMissing)
{
    // The w inside the unknown x must not count as the width, nor do wi or W. The null car is
    // dropped, and the missing direction and y become North and 0.
    const Puzzle expected{.Height = 4, .Cars = {{CarType{9}, Orientation::North, {7, 0}}}, .Obstacles = {{1, 2}}};
    EXPECT_EQ(Read<Puzzle>(Packed(R"({"x": {"w": [1]}, "wi": 3, "W": 3, "h": 4, "c": [null, {"t": 9, "p": [7]}],
                                      "b": {"n": null}, "o": [[1, 2, "more"]], "p": null})")),
              expected);
    EXPECT_EQ(Read<Puzzle>(Hex("82 A1 77 01 A1 77 D3 00 00 00 00 00 00 00 06"))->Width, 6) << "the later key holds";
    EXPECT_EQ(Read<Puzzle>(Packed("null")), std::nullopt);
}

TEST(LevelFormat, RefusesBrokenDocuments)
{
    // DD announces a list with a four-byte length, here 2147483647 elements, and each list's first
    // element is the next such list. Memory must not be set aside on the strength of these claims.
    std::string boasts;
    for (int i = 0; i < 10'000; ++i) {
        boasts += Hex("DD 7F FF FF FF");
    }
    const std::pair<const char*, std::string> documents[] = {
        {"empty", ""},
        {"no MessagePack", Hex("C1")},
        {"cut short", Packed(R"({"w": 4, "c": [{"t": 1}]})").substr(0, 9)},
        {"a key that is no string", Hex("81 01 02")},
        {"a list for a record", Packed("[4, 6]")},
        {"a fraction", Packed(R"({"w": 4.5})")},
        {"nil for a number", Packed(R"({"w": null})")},
        {"beyond 32 bits", Packed(R"({"w": 2147483648})")},
        {"lists that claim billions of elements", boasts},
        {"too large", Packed(fmt::format(R"({{"x": "{}"}})", std::string(LevelFormat::MaxDocumentSize, 'x')))}};
    for (const auto& [what, document] : documents) {
        EXPECT_THROW(Read<Puzzle>(document), ReadError) << what;
    }
    EXPECT_THAT([] { Read<PuzzlePkg>(Hex("C0")); },
                testing::ThrowsMessage<ReadError>("typecode is null, struct not supported"));
}

TEST(LevelFormat, SkipsAnAbsurdlyDeepValueWithoutOverflowingTheStack)
{
    // Each 91 is a list of one element, so half a megabyte nests 500,000 deep. Skipping it by
    // recursion would take a stack frame per level. The width behind it shows that reading goes on
    // at the right byte.
    const std::string nest = std::string(500'000, '\x91') + '\x00';
    EXPECT_EQ(Read<Puzzle>(Hex("82 A1 78") + nest + Hex("A1 77 05"))->Width, 5);
}

}  // namespace
}  // namespace Velmora
