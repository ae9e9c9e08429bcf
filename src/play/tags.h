/*
 * Keeps one ordered list of pad controls and expands it into the tag enum here and into the table
 * of names behind nameOf, so a tag and its name cannot drift apart. Tags are consecutive integers,
 * and the two operators turn that into arithmetic: adding an offset steps from a pad's first tag
 * to a later one, and subtracting gives the index back. Pad rows rely on this when they give only
 * the first and last tag of a run, so a new tag must go inside its own group and never in the
 * middle of another pad's run.
 */
#pragma once

#include <string>

// Every pad control, one group to a line: "d", the view's key and the pad's short name, then the index of a
// button or "ent" for the enter button. Some pads name their labels after the tags that follow their buttons,
// so the order matters, and groups that no view builds still hold their place.
// clang-format off
#define KQ_TAG_LIST(TAG) \
    TAG(DontOpen) TAG(MenuBtnTag) TAG(NotNow) \
    TAG(d00s_0) TAG(d00s_1) TAG(d00s_2) TAG(d00s_3) \
    TAG(d00sb_0) TAG(d00sb_1) TAG(d00sb_2) TAG(d00sb_3) TAG(d00sb_4) TAG(d00sb_5) TAG(d00sb_6) \
        TAG(d00sb_7) TAG(d00sb_8) TAG(d00sb_9) TAG(d00sb_10) TAG(d00sb_11) TAG(d00sb_12) \
        TAG(d00sb_13) TAG(d00sb_14) TAG(d00sb_15) TAG(d00sb_ent) \
    TAG(d00d_0) TAG(d00d_1) TAG(d00d_2) \
    TAG(d00dt_0) TAG(d00dt_1) TAG(d00dt_2) TAG(d00d_ent) \
    TAG(d01s_0) TAG(d01s_1) TAG(d01s_2) TAG(d01s_3) TAG(d01s_4) TAG(d01s_5) TAG(d01s_6) TAG(d01s_7) \
        TAG(d01s_8) TAG(d01s_9) TAG(d01s_10) TAG(d01s_11) \
    TAG(d01st_0) TAG(d01st_1) TAG(d01st_2) TAG(d01st_3) TAG(d01st_4) TAG(d01st_5) TAG(d01st_6) \
        TAG(d01st_7) TAG(d01st_8) TAG(d01st_9) TAG(d01st_10) TAG(d01st_11) \
    TAG(d01eq_0) TAG(d01eq_1) TAG(d01eq_2) TAG(d01eq_3) TAG(d01eq_4) TAG(d01eq_5) TAG(d01s_ent) \
    TAG(d01sl_0) TAG(d01sl_1) TAG(d01sl_2) TAG(d01sl_3) \
    TAG(d01sBox_0) TAG(d01sBox_1) TAG(d01sBox_2) TAG(d01sBox_3) TAG(d01sBox_4) TAG(d01sBox_5) \
        TAG(d01sBox_6) TAG(d01sBox_7) \
    TAG(d01d_0) TAG(d01d_1) TAG(d01d_2) TAG(d01d_3) TAG(d01d_4) TAG(d01d_ent) \
    TAG(d03hL_0) TAG(d03hL_1) TAG(d03hL_2) \
    TAG(d03hLt_0) TAG(d03hLt_1) TAG(d03hLt_2) TAG(d03hL_ent) \
    TAG(d03L_0) TAG(d03L_1) TAG(d03L_ent) \
    TAG(d03lb_0) TAG(d03lb_1) TAG(d03lb_2) TAG(d03lb_3) \
    TAG(d03R_0) TAG(d03R_1) TAG(d03R_2) TAG(d03R_ent) \
    TAG(d03b_0) TAG(d03b_1) TAG(d03b_2) TAG(d03b_3) TAG(d03b_4) TAG(d03b_5) TAG(d03b_ent) \
    TAG(d03be_0) TAG(d03be_1) TAG(d03be_2) TAG(d03be_ent) \
    TAG(d20s_0) TAG(d20s_1) TAG(d20s_2) TAG(d20s_3) TAG(d20s_4) TAG(d20s_5) TAG(d20s_6) TAG(d20s_7) \
        TAG(d20s_8) TAG(d20s_ent) \
    TAG(d20b_0) TAG(d20b_1) TAG(d20b_2) TAG(d20b_3) TAG(d20b_4) \
    TAG(d20sB_0) TAG(d20sB_1) TAG(d20sB_2) TAG(d20sB_3) \
    TAG(d20sBt_0) TAG(d20sBt_1) TAG(d20sBt_2) TAG(d20sBt_3) TAG(d20sB_ent) \
    TAG(d20sh_0) TAG(d20sh_1) TAG(d20sh_ent) \
    TAG(d21l_0) TAG(d21l_1) TAG(d21l_2) \
    TAG(d21b_0) TAG(d21b_1) TAG(d21b_2) TAG(d21b_3) \
    TAG(d21sB_0) TAG(d21sB_1) \
    TAG(d21sBt_0) TAG(d21sBt_1) TAG(d21sB_ent) \
    TAG(d21bB_0) TAG(d21bB_1) TAG(d21bB_2) TAG(d21bB_ent) \
    TAG(d21sR_0) TAG(d21sR_1) TAG(d21sR_2) TAG(d21sR_3) TAG(d21sR_4) TAG(d21sR_5) TAG(d21sR_6) \
        TAG(d21sR_7) TAG(d21sR_8) \
    TAG(d23l_0) TAG(d23l_1) TAG(d23l_2) TAG(d23l_3) TAG(d23l_4) TAG(d23l_ent) \
    TAG(d23d_0) TAG(d23d_1) TAG(d23d_2) TAG(d23d_3) TAG(d23d_4) TAG(d23d_5) TAG(d23d_6) TAG(d23d_7) \
    TAG(d23dt_0) TAG(d23dt_1) TAG(d23dt_2) TAG(d23dt_3) TAG(d23d_ent) \
    TAG(d40l_0) TAG(d40l_1) TAG(d40l_2) \
    TAG(d40lt_0) TAG(d40lt_1) TAG(d40lt_2) TAG(d40l_ent) \
    TAG(d40b_0) TAG(d40b_1) TAG(d40b_2) TAG(d40b_3) \
    TAG(d40bt_0) TAG(d40bt_1) TAG(d40bt_2) TAG(d40bt_3) TAG(d40b_ent) \
    TAG(d40sh_0) TAG(d40sh_1) TAG(d40sh_2) \
    TAG(d40shb_0) TAG(d40shb_1) TAG(d40shb_2) TAG(d40shb_3) \
    TAG(d40shb2_0) TAG(d40shb2_1) TAG(d40shb2_2) TAG(d40shb2_3) TAG(d40shb2_4) TAG(d40shb2_5) \
    TAG(d41A_0) TAG(d41A_1) TAG(d41A_2) TAG(d41A_3) \
    TAG(d41At_0) TAG(d41At_1) TAG(d41At_2) TAG(d41At_3) TAG(d41A_ent) \
    TAG(d41B_0) TAG(d41B_1) TAG(d41B_2) TAG(d41B_3) \
    TAG(d41Bt_0) TAG(d41Bt_1) TAG(d41Bt_2) TAG(d41Bt_3) TAG(d41B_ent) \
    TAG(d41b_0) TAG(d41b_1) TAG(d41b_2) TAG(d41b_3) TAG(d41b_4) TAG(d41b_5) TAG(d41b_ent) \
    TAG(d41R_0) TAG(d41R_1) TAG(d41R_2) TAG(d41R_3) \
    TAG(d100shelf_0) TAG(d100shelf_1) TAG(d100shelf_2) TAG(d100shelf_3) TAG(d100shelf_4) \
        TAG(d100shelf_5) TAG(d100shelf_ent) \
    TAG(d100shBox_0) TAG(d100shBox_1) TAG(d100shBox_2) TAG(d100shBox_3) \
    TAG(d100dB_0) TAG(d100dB_1) TAG(d100dB_2) TAG(d100dB_3) TAG(d100dB_4) TAG(d100dB_5) \
        TAG(d100dB_ent) \
    TAG(d101b_0) TAG(d101b_1) TAG(d101b_2) \
    TAG(d101bt_0) TAG(d101bt_1) TAG(d101bt_2) TAG(d101bt_3) TAG(d101b_ent) \
    TAG(d101l_0) TAG(d101l_1) TAG(d101l_2) TAG(d101l_3) \
    TAG(d101lB_0) TAG(d101lB_1) TAG(d101lB_2) TAG(d101lB_3) \
    TAG(d101lBt_0) TAG(d101lBt_1) TAG(d101lBt_2) TAG(d101lBt_3) TAG(d101lB_ent) \
    TAG(d101le_0) TAG(d101le_1) TAG(d101le_2) \
    TAG(d101lA_0) TAG(d101lA_1) TAG(d101lA_2) TAG(d101lA_3) TAG(d101lA_4) \
    TAG(d101lAt_0) TAG(d101lAt_1) TAG(d101lAt_2) TAG(d101lAt_3) TAG(d101lAt_4) TAG(d101lA_ent) \
    TAG(d102sA_0) TAG(d102sA_1) TAG(d102sA_2) \
    TAG(d102sAt_0) TAG(d102sAt_1) TAG(d102sAt_2) TAG(d102sA_ent) \
    TAG(d102sB_0) TAG(d102sB_1) TAG(d102sB_2) \
    TAG(d102sBt_0) TAG(d102sBt_1) TAG(d102sBt_2) TAG(d102sB_ent) \
    TAG(d103b_0) TAG(d103b_1) TAG(d103b_ent) \
    TAG(d120b_0) TAG(d120b_1) TAG(d120b_2) TAG(d120b_3) TAG(d120b_4) TAG(d120b_5) TAG(d120b_6) \
        TAG(d120b_7) TAG(d120b_8) TAG(d120b_9) \
    TAG(d120bl_0) TAG(d120bl_1) TAG(d120bl_2) TAG(d120bl_3) \
    TAG(d120bt_0) TAG(d120bt_1) TAG(d120bt_2) TAG(d120bt_3) TAG(d120b_ent) \
    TAG(d120sB_0) TAG(d120sB_1) TAG(d120sB_2) TAG(d120sB_3) \
    TAG(d120sBt_0) TAG(d120sBt_1) TAG(d120sBt_2) TAG(d120sBt_3) TAG(d120sB_ent) \
    TAG(d120sA_0) TAG(d120sA_1) TAG(d120sA_2) TAG(d120sA_3) TAG(d120sA_4) TAG(d120sA_5) \
        TAG(d120sA_ent) \
    TAG(d121b_0) TAG(d121b_1) TAG(d121b_2) TAG(d121b_3) TAG(d121b_ent) \
    TAG(d120drw_0) TAG(d120drw_1) TAG(d120drw_2) TAG(d120drw_3) \
    TAG(d121d_0) TAG(d121d_1) TAG(d121d_2) TAG(d121d_ent) \
    TAG(d121shelf_0) TAG(d121shelf_1) TAG(d121shelf_2) TAG(d121shelf_3) \
    TAG(d140c_0) TAG(d140c_1) TAG(d140c_2) TAG(d140c_3) \
    TAG(d141L_0) TAG(d141L_1) TAG(d141L_2) TAG(d141L_3) TAG(d141L_4) \
    TAG(d141Lt_0) TAG(d141Lt_1) TAG(d141Lt_2) TAG(d141Lt_3) TAG(d141Lt_4) TAG(d141L_ent) \
    TAG(d141R_0) TAG(d141R_1) TAG(d141R_2) TAG(d141R_3) \
    TAG(d141Rt_0) TAG(d141Rt_1) TAG(d141Rt_2) TAG(d141Rt_3) TAG(d141R_ent) \
    TAG(d141drL_0) TAG(d141drL_1) TAG(d141drL_2) TAG(d141drL_3) \
    TAG(d140drw_0) TAG(d140drw_1) TAG(d140drw_2) TAG(d140drw_ent) \
    TAG(d161drw_0) TAG(d161drw_1) TAG(d161drw_2) TAG(d161drw_3) \
    TAG(d160drw_0) TAG(d160drw_1) TAG(d160drw_2) \
    TAG(d160box_0) TAG(d160box_1) TAG(d160box_2) TAG(d160box_3) TAG(d160box_4) TAG(d160box_5) \
    TAG(d161door_0) TAG(d161door_1) TAG(d161door_2) TAG(d161door_3) TAG(d161door_4) TAG(d161door_5) \
        TAG(d161door_ent)
// clang-format on

namespace KQTag {

// Each list entry becomes an enumerator followed by a comma, and the comma after the last one is
// allowed in an enum. A name entered twice in the list fails to compile here. The macro is dropped
// right after use, so that it does not leak into the files that include this one.
#define KQ_TAG_MEMBER(name) name,
// BeforeFirst is fixed at 1999 so that the first listed tag, DontOpen, is 2000 and the rest count
// up from there: d00s_0 is 2003, d00s_3 is 2006 and d00sb_0 is 2007. BeforeFirst stands outside
// the list and therefore has no name to look up. Adding or removing a tag shifts the value of each
// later one and breaks the count asserted next to nameOf, which must be updated with it. Swapping
// two tags keeps the count, so the assertion does not notice that. Names differ by case, as in
// d41B_0 and d41b_0.
enum class tagkey { BeforeFirst = 1999, KQ_TAG_LIST(KQ_TAG_MEMBER) };
#undef KQ_TAG_MEMBER

/// The member's name, from which the names of its objects are made.
std::string nameOf(tagkey tag);

// Steps along the list without a range check. Within a pad, d00s_0 + 3 is d00s_3, but one step
// more is d00sb_0, the first button of another pad, so the caller has to keep the offset inside
// the run. Past the end of the list the result is a value with no enumerator, and nameOf throws on
// it.
constexpr tagkey operator+(tagkey tag, int offset) {
    return static_cast<tagkey>(static_cast<int>(tag) + offset);
}

// Gives the position of a tag counted from first, and a negative number if the tag comes before
// it. For a run that ends in an enter button, the index of that button equals the number of tags
// before it: d03b_ent - d03b_0 is 6, after the buttons 0 to 5. The number of tags in a run is last
// - first + 1, here 7.
constexpr int operator-(tagkey tag, tagkey first) {
    return static_cast<int>(tag) - static_cast<int>(first);
}

}  // namespace KQTag
