#include "platform/base/EnumNames.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

enum class Edge { None = -1, Start = 0, Top = 0, Bottom = 7 };
VELMORA_ENUM(Edge, None, Start, Top, Bottom);

TEST(EnumNames, MapsBothWaysAcrossGapsAndAliases)
{
    EXPECT_EQ(NameOf(Edge::Bottom), "Bottom");
    EXPECT_EQ(NameOf(Edge::Top), "Start");
    EXPECT_EQ(NameOf(static_cast<Edge>(3)), "");
    EXPECT_EQ(ParseEnum<Edge>("Top"), Edge::Start);
    EXPECT_EQ(ParseEnum<Edge>("None"), Edge::None);
    EXPECT_EQ(ParseEnum<Edge>("top"), std::nullopt);
}

}  // namespace
}  // namespace Velmora
