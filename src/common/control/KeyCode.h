/*
 * Gives names to integer key codes so that input code can compare against them without bare
 * numbers.
 */
#pragma once
// Key codes named after their keys: letters by their upper-case character code, digits 48 to 57.

namespace common::control {

struct KeyCode {
    // The character literal converts to its code, 87 for 'W' in ASCII. The lower-case 'w' is 119
    // and does not match, so a typed character needs converting before it is compared. E, P, Q, R,
    // T and Y have no constant.
    static constexpr int W = 'W';
    static constexpr int A = 'A';
    static constexpr int S = 'S';
    static constexpr int D = 'D';
    static constexpr int F = 'F';
    static constexpr int G = 'G';
    static constexpr int H = 'H';
    static constexpr int J = 'J';
    static constexpr int K = 'K';
    static constexpr int L = 'L';
    static constexpr int U = 'U';
    static constexpr int I = 'I';
    static constexpr int O = 'O';
    static constexpr int Z = 'Z';
    static constexpr int X = 'X';
    static constexpr int C = 'C';
    static constexpr int V = 'V';
    static constexpr int B = 'B';
    static constexpr int N = 'N';
    static constexpr int M = 'M';
    // The digits are consecutive, so the code of a digit is KEY_0 plus its value: 48 + 7 gives
    // KEY_7, 55.
    static constexpr int KEY_0 = 48;
    static constexpr int KEY_1 = 49;
    static constexpr int KEY_2 = 50;
    static constexpr int KEY_3 = 51;
    static constexpr int KEY_4 = 52;
    static constexpr int KEY_5 = 53;
    static constexpr int KEY_6 = 54;
    static constexpr int KEY_7 = 55;
    static constexpr int KEY_8 = 56;
    static constexpr int KEY_9 = 57;
    static constexpr int CTRL = 17;
    static constexpr int SHIFT = 16;
    static constexpr int SPACE = 32;
    static constexpr int ENTER = 13;
    static constexpr int ESC = 27;
};

} // namespace common::control
