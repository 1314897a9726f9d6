// The attribution tokens with which the ad plug-in reports ad revenue by itself.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace Velmora::QuibSdk {

// Holds one token for each event. The constructor is private and rejects an empty token, so a set
// that comes out of Builder is complete.
class QuibAdjustTokens {
public:
    // The values index both EventNames and _tokens: Top10 is 0, TotalAdsRevenue001 is 7, and
    // EventCount, which must stay last, is 8 and sizes the arrays.
    enum Event { Top10, Top20, Top30, Top40, Top50, Top60, AdImpressionRevenue, TotalAdsRevenue001, EventCount };

    // Has to follow the order of Event. Leaving out a name still compiles, as the array is filled
    // up with empty views, and GetDic would then use an empty key.
    static constexpr std::array<std::string_view, EventCount> EventNames{
        "AdLTV_OneDay_Top10Percent", "AdLTV_OneDay_Top20Percent", "AdLTV_OneDay_Top30Percent",
        "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top60Percent",
        "Ad_Impression_Revenue",     "Total_Ads_Revenue_001",
    };

    // The setters can be chained in any order, and a second call for the same event replaces the
    // first token. Build copies the tokens, so the builder can be used again.
    class Builder {
    public:
        Builder& TokenOfTop10(std::string token) { return Set(Top10, std::move(token)); }
        Builder& TokenOfTop20(std::string token) { return Set(Top20, std::move(token)); }
        Builder& TokenOfTop30(std::string token) { return Set(Top30, std::move(token)); }
        Builder& TokenOfTop40(std::string token) { return Set(Top40, std::move(token)); }
        Builder& TokenOfTop50(std::string token) { return Set(Top50, std::move(token)); }
        Builder& TokenOfTop60(std::string token) { return Set(Top60, std::move(token)); }
        Builder& TokenOfAdImpressionRevenue(std::string token) { return Set(AdImpressionRevenue, std::move(token)); }
        Builder& TokenOfTotalAdsRevenue001(std::string token) { return Set(TotalAdsRevenue001, std::move(token)); }

        /// Throws `std::invalid_argument` for the first token that is missing.
        QuibAdjustTokens Build() const { return QuibAdjustTokens(_tokens); }

    private:
        Builder& Set(Event event, std::string token);

        // Starts out as empty strings, which is how Build recognizes a token that was not set.
        std::array<std::string, EventCount> _tokens;
    };

    // The reference returned here, as by the getters below, is good only as long as this object
    // lives.
    const std::string& Top10Token() const { return _tokens[Top10]; }
    const std::string& Top20Token() const { return _tokens[Top20]; }
    const std::string& Top30Token() const { return _tokens[Top30]; }
    const std::string& Top40Token() const { return _tokens[Top40]; }
    const std::string& Top50Token() const { return _tokens[Top50]; }
    const std::string& Top60Token() const { return _tokens[Top60]; }
    const std::string& ADImpressionRevenueToken() const { return _tokens[AdImpressionRevenue]; }
    const std::string& TotalAdsRevenue001Token() const { return _tokens[TotalAdsRevenue001]; }

    /// By event name.
    std::map<std::string, std::string> GetDic() const;

private:
    explicit QuibAdjustTokens(std::array<std::string, EventCount> tokens);

    std::array<std::string, EventCount> _tokens;
};

}  // namespace Velmora::QuibSdk
