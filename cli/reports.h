#pragma once

#include "cli/output_stream.h"
#include "model/lotto.h"

#include <vector>

namespace vexa::cli {

// Quick picks: `tickets` draws of every lottery, one lottery after the other, each ticket on
// its own line: as aligned text, or as a JSON array of {"key", "main", "extra"} objects.
void writeTickets(OutputStream& out, const std::vector<Lotto*>& lotteries, long long tickets,
                  bool json);

// Key, title, game and overall odds of each lottery; in JSON every field of the lottery.
void writeList(OutputStream& out, const std::vector<Lotto*>& lotteries, bool json);

// One lottery's texts and prize tiers; in JSON the same object as in the list.
void writeOdds(OutputStream& out, const Lotto& lottery, bool json);

} // namespace vexa::cli
