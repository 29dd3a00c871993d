#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/Geometry.h"

namespace tessaline {

class Canvas;
class Text;

/// Small helpers of general use. Texts are UTF-8, and counted in characters.
class Tool {
public:
    // Geometry, in x and y

    /// Of the segments ab and cd: 1 when they cross, -1 when only their lines do, 0 when they are parallel or one is a
    /// point. Unless it is 0, the x and y of `intersection` become the point where the lines meet.
    static int GetIntersection(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3& intersection);
    /// Whether the outlines of two closed polygons cross.
    static bool GetRectLineIntersect(std::span<const Vec3> corners, std::span<const Vec3> corners1);
    /// By the even-odd rule. A bottom edge is inside, a top edge outside.
    static bool IsPointInPolygon(Vec3 p, std::span<const Vec3> vertexs);

    // Dates and times, in the local zone

    /// Unix time in whole seconds.
    static std::int64_t GetDateTimeNow();
    /// Both take "yyyy-MM-dd-HH:mm:ss", are false for an empty text and throw std::invalid_argument for any other.
    static bool IsToday(std::string_view date);
    static bool IsToMonth(std::string_view date);
    /// "yyyy-MM-dd HH:mm:ss". Throws std::out_of_range outside the years 1 to 9999.
    static std::string ConvertLongToDateTime(std::int64_t timeStamp);
    /// Calendar days from one Unix time to another: 23:59 to 00:01 is one. Throws like ConvertLongToDateTime.
    static int GetDaysDifference(std::int64_t startTime, std::int64_t endTime);
    /// 3725 seconds are "1:02:05" and "62:05".
    static std::string GetTimeFormat(std::int64_t second);
    static std::string GetTimeFormat2(std::int64_t second);

    // Patterns

    /// A digit is one of any script.
    static std::string RemoveNumber(std::string key);
    /// "0" when no digit is left.
    static std::string RemoveNotNumber(std::string key);
    static bool CheckEmail(std::string_view Email);
    /// One or more Chinese characters, ASCII letters and digits, and nothing else.
    static bool CheckNickName(std::string_view name);
    /// Every match of `regx`; none when there is none or `value` is blank. Throws std::invalid_argument for a faulty
    /// pattern.
    static std::optional<std::vector<std::string>> GetPathPoint(std::string_view value, std::string_view regx);
    /// Splits at each of the characters of `splits`, and drops the empty pieces.
    static std::vector<std::string> GetStringSplit(std::string_view targetStr, std::string_view splits);

    // Numbers and lists

    /// The coins for a place on the leaderboard.
    static int GetRewardCoin(int rank);
    /// "1.5K", and so on with M, B and T. A half rounds to even. Throws std::out_of_range beyond 0 to 15 places.
    static std::string GetRewardFormat(double reward, int decimalPlaces);
    /// With "0" in front of anything below 10.
    static std::string NumberFormat(double num);
    /// The numbers of the level templates. Throws std::invalid_argument for one whose name holds no number.
    static std::vector<double> GetLocalLevel();

    /// A shuffled copy.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& ListT) {
        Random random = SeededFromClock();
        std::vector<T> shuffled;
        for (const T& element : ListT)
            shuffled.insert(shuffled.begin() + random.Below(0, std::ssize(shuffled) + 1), element);
        return shuffled;
    }

    // Labels. Widths are on one line, in the units of the label's font size.

    /// Of `str`, or of the label's own text when `str` is empty.
    static int GetTextLeng(const Text& text, std::string_view str = {});
    /// The longest start of the label's text that fits.
    static std::string StripLength(const Text& text, int width);
    /// The label's text; if that is too wide, as much of it as fits with `suffix` behind it.
    static std::string StringEllipsis(const Text& text, int maxWidth, std::string_view suffix);
    /// The world position of the middle of a character, counting from 1; the label's own when there is none.
    static Vec3 GetPosAtText(const Canvas& canvas, const Text& text, int charIndex);
    /// The same for the first occurrence of `strFragment`.
    static Vec3 GetPosAtText(const Canvas& canvas, const Text& text, std::string_view strFragment);

private:
    static Random SeededFromClock();
};

}  // namespace tessaline
