#pragma once
// The examination's names, shared by the judge and the content lint: the item codes as the
// scenes tag the parents of their zones (index = the enum's value), and every clip the judge
// speaks. Header only, so a build tool can read them without the game.
#include <array>

#include "game/core/SoundDefine.h"

namespace examnames {

// `TestSubjectTwo` in enum order: the closed-ground items.
inline constexpr std::array<const char*, 5> kGroundItems{"DCRK", "CFTC", "BPQB", "QXXS", "ZJZW"};

// `TestSubjectThree` in enum order: the road items.
inline constexpr std::array<const char*, 14> kRoadItems{"HC",    "RXHD", "TGLK", "TGGJZTone", "TGGJZTtwo",
                                                        "LKYZW", "CC",   "BGCD1", "DT",       "JJDWCZ",
                                                        "LKZZW", "QFXX", "ZXXS", "KBTC"};

// The road items' spoken names, in `kRoadItems` order: the entry prompt, and with "！" the tip.
inline constexpr std::array<const char*, 14> kRoadEntryNames{
    SoundDefine::JRHCLD, SoundDefine::TGRXHD, SoundDefine::TGLK, SoundDefine::TGGJZT, SoundDefine::TGGJZT,
    SoundDefine::LKYZW,  SoundDefine::CC,     SoundDefine::BGCD, SoundDefine::DT,     SoundDefine::JJDWCZ,
    SoundDefine::LKZZW,  SoundDefine::QFXX,   SoundDefine::ZXXS, SoundDefine::KBTC};

// Every spoken prompt of the examination: the package must hold a clip of each name.
inline constexpr std::array<const char*, 21> kPrompts{
    SoundDefine::KSKS,   SoundDefine::KSBHG,  SoundDefine::XMHG,   SoundDefine::KSDCRK, SoundDefine::KSCFWTC,
    SoundDefine::KSBPQB, SoundDefine::KSQXXS, SoundDefine::KSZJZW, SoundDefine::JRHCLD, SoundDefine::TGRXHD,
    SoundDefine::TGLK,   SoundDefine::TGGJZT, SoundDefine::LKYZW,  SoundDefine::CC,     SoundDefine::BGCD,
    SoundDefine::DT,     SoundDefine::JJDWCZ, SoundDefine::LKZZW,  SoundDefine::QFXX,   SoundDefine::ZXXS,
    SoundDefine::KBTC};

}  // namespace examnames
