#pragma once
// Garments and tasks for the grading: the worked example's dress and its skirt twin, a garment that scores
// 96 beside it, plain garments for the cap, one on a layer without a grade weight, a plain one drawn in two
// parts, and tasks asking for the worked example's words, for nothing, for weights above one and for two
// types.

#include "mirel/data/SheetFixture.h"
#include "mirel/panel/grade/GradeRules.h"

#include <cstdint>

namespace mirel_test {

enum GradeCloth : std::int32_t {
    kSweetDress = 1, // rq 100, a dress in pink, sweet 7 against mature; layer 80 (x1.5)
    kSweetSkirt = 2, // the same as a skirt
    kCoolDress = 3,  // rq 128, a cool dress on layer 60 (x1.5): 96 against the worked task
    kUnweighted = 4, // rq 100 on layer 81, whose row has no grade weight
    kPlain100 = 5,   // rq 100 on layer 70 (x1), no words
    kPlain75 = 6,    // rq 75 on layer 71 (x1), no words
    kTwoPart = 7,    // rq 100 in two parts, on layers 70 and 71 (x1), without a type or any word
};

enum GradeTask : std::int32_t {
    kWorked = 20,   // sweet 0.25, pink 0.25, dress 0.25, cool 0.125; target 240, 40 exp, 95 coins
    kNothing = 21,  // no requirements, target 0
    kHeavy = 22,    // pink 0.8 and white 0.5: weights of 1.3
    kTwoTypes = 23, // skirt 0.5 then dress 0.5: only the first type counts
};

class GradeFixture : public SheetFixture {
protected:
    GradeFixture()
    {
        sheets["clothes"] = R"({"clothes": [
            {"id": 1, "name": "甜心裙", "rq": 100, "type": "连衣裙", "type_color": ["粉色"],
             "type_value": [{"name": "成熟,甜美", "value": 7}], "parts": [{"img": "d/1.png", "layer": 80}]},
            {"id": 2, "name": "甜心半裙", "rq": 100, "type": "半身裙", "type_color": ["粉色"],
             "type_value": [{"name": "成熟,甜美", "value": 7}], "parts": [{"img": "d/2.png", "layer": 80}]},
            {"id": 3, "name": "酷感裙", "rq": 128, "type": "连衣裙", "type_style": ["酷"],
             "parts": [{"img": "d/3.png", "layer": 60}]},
            {"id": 4, "name": "无权裙", "rq": 100, "type": "连衣裙", "parts": [{"img": "d/4.png", "layer": 81}]},
            {"id": 5, "name": "素衣", "rq": 100, "type": "上衣", "parts": [{"img": "d/5.png", "layer": 70}]},
            {"id": 6, "name": "素裤", "rq": 75, "type": "裤子", "parts": [{"img": "d/6.png", "layer": 71}]},
            {"id": 7, "name": "素套装", "rq": 100,
             "parts": [{"img": "d/7a.png", "layer": 70}, {"img": "d/7b.png", "layer": 71}]}]})";
        sheets["setting"] = R"({"part": [{"layer": 80, "gradeValue": 1.5}, {"layer": 60, "gradeValue": 1.5},
            {"layer": 81}, {"layer": 70, "gradeValue": 1}, {"layer": 71, "gradeValue": 1}]})";
        sheets["tasks"] = R"({"tasks": [
            {"id": 20, "name": "甜美约会", "type": 1, "story": "s20", "afterStory": "s20_after", "money": 95,
             "exp": 40, "ggfs": 240, "award": [], "nextTask": [""],
             "needValue": [{"name": "甜美", "value": 0.25}], "needColor": [{"name": "粉色", "value": 0.25}],
             "needType": [{"name": "连衣裙", "value": 0.25}], "needStyle": [{"name": "酷", "value": 0.125}]},
            {"id": 21, "name": "随意", "type": 3, "story": "s21", "money": 10, "exp": 5, "ggfs": 0},
            {"id": 22, "name": "粉白", "type": 3, "story": "s22", "money": 10, "exp": 5, "ggfs": 100,
             "needColor": [{"name": "粉色", "value": 0.8}, {"name": "白", "value": 0.5}]},
            {"id": 23, "name": "裙装", "type": 3, "story": "s23", "money": 10, "exp": 5, "ggfs": 100,
             "needType": [{"name": "半身裙", "value": 0.5}, {"name": "连衣裙", "value": 0.5}]}]})";
    }

    // The worked example's settings: the word of the day counts 1.5 times, six parts score in full, and
    // the charm multipliers of grades 1 to 4.
    static mirel::panel::grade::GradeRules::Settings workedSettings() { return {1.5, 6, {0.8, 0.5, 0.3, 0.1}}; }
};

} // namespace mirel_test
