/*
 * Gives the windows fixed string keys whose two-digit prefix makes text order match number order.
 * "09History" sorts before "10Restart", while an unpadded "9History" would sort after it. The
 * prefix of a new key therefore decides its place among the others.
 */
#pragma once

// Keys of the windows; the window manager iterates its windows in their order.
inline constexpr char kWindowKeyMain[] = "01Main";
inline constexpr char kWindowKeySetting[] = "02Setting";
inline constexpr char kWindowKeyWs[] = "03Ws";
inline constexpr char kWindowKeyTime[] = "04Time";
inline constexpr char kWindowKeyLapTime[] = "05LapTime";
inline constexpr char kWindowKeyHack[] = "06Hack";
inline constexpr char kWindowKeyHackSub[] = "07HackSub";
inline constexpr char kWindowKeyHackSub2[] = "08HackSub2";
inline constexpr char kWindowKeyHistory[] = "09History";
inline constexpr char kWindowKeyRestart[] = "10Restart";
inline constexpr char kWindowKeyMonster[] = "11Monster";
inline constexpr char kWindowKeyMonster2[] = "12Monster2";
inline constexpr char kWindowKeyNetwork[] = "14Network";
