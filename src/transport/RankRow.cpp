/*
 * Fills a leaderboard row from a server's document, assigning each field unconditionally so that a
 * reused row keeps nothing of its last contents.
 */
#include "transport/RankRow.h"

namespace tessaline {

void RankRow::Read(const Document& row) {
    const auto text = [&row](std::string_view name) { return FindText(row, name).value_or(""); };
    sid = text("pm_sid");
    ceng = FindInteger(row, "pm_ceng").value_or(0);
    // A missing rank becomes 999999 rather than the field's initial 0, which would stand before
    // rank 1.
    pm = FindInt(row, "pm_paiming").value_or(kUnranked);
    group = FindInteger(row, "pm_group").value_or(0);
    icon = text("pm_icon");
    iconk = text("pm_iconk");
    nickname = text("pm_nickname");
    ext1 = text("pm_ext1");
    ext2 = text("pm_ext2");
    time = FindInt(row, "pm_time").value_or(0);
    pmType = FindInt(row, "pm_type").value_or(0);
    end = FindInt(row, "pm_end").value_or(0);
    country = text("pm_country");
    continuet = text("pm_continent");
}

}  // namespace tessaline
