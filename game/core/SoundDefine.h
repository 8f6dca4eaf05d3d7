/*
 * Gathers clip addresses as constants, so callers need not repeat the text, which must match the
 * package's address exactly.
 */
#pragma once
// Clip names: each is the address of an audio clip in the asset package. Spoken prompts are
// named by their Chinese text.
struct SoundDefine {
  static constexpr const char* bgm_Game = "bgm";
  // The same clip as XMHG; a new address has to be set in both.
  static constexpr const char* CompleteOne = "项目合格";
  // The same clip as KSDCRK below.
  static constexpr const char* DCRK = "开始倒车入库";
  static constexpr const char* BGCD = "变更车道";
  static constexpr const char* CC = "超车";
  static constexpr const char* DT = "掉头";
  static constexpr const char* JJDWCZ = "加减挡位操作";
  static constexpr const char* JRHCLD = "进入会车路段";
  static constexpr const char* KSBPQB = "开始半坡起步";
  static constexpr const char* KSCFWTC = "开始侧方位停车";
  static constexpr const char* KSDCRK = "开始倒车入库";
  static constexpr const char* KSKS = "开始考试，请起步";
  static constexpr const char* KSQXXS = "开始曲线行驶";
  static constexpr const char* KSZJZW = "开始直角转弯";
  static constexpr const char* KSBHG = "考试不合格";
  static constexpr const char* KBTC = "靠边停车";
  // The right turn at a junction; LKZZW, the left turn, differs by a single character.
  static constexpr const char* LKYZW = "路口右转弯";
  static constexpr const char* LKZZW = "路口左转弯";
  static constexpr const char* QFXX = "前方学校";
  static constexpr const char* TGGJZT = "通过公交站台";
  static constexpr const char* TGLK = "通过路口";
  static constexpr const char* TGRXHD = "通过人行横道";
  static constexpr const char* XMHG = "项目合格";
  static constexpr const char* ZXXS = "直线行驶";
  // The text means "background music", yet this is a different address from bgm_Game.
  static constexpr const char* HomeBG = "背景音乐";
};
