// The configuration answers that hack classes share: every class of the
// menu answers its switches, status repairs, version, dungeon types, window
// size, constant modes and network ids as the rows below say; a class in no
// row keeps the base answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "hack/hack_menu_table.h"
#include "hack/veyra_hack.h"
#include "menu/hack_list.h"
#include "menu/menu_classes.h"

using namespace hack;
using menu_classes::EveryMenuClass;

namespace {

using Classes = std::vector<std::string_view>;

// One set of switch numbers and the classes that answer yes to exactly these. The set is complete
// and replaces the default {7, 8} instead of adding to it, so a row that needs 7 and 8 has to list
// them again.
struct SwitchRow {
    std::set<int> on;
    // Names are written as menu_classes::ClassName returns them: without the leading "hacks::",
    // but with a nested namespace kept. That is why one name in these tables has the form
    // NS_...::....
    Classes classes;
};
// Number 8 is in each row, and 7 is missing from just one, the {8} row, whose classes must
// therefore answer no to 7. No row uses 0 or 14, the two ends of the range the test asks for, so a
// class that answers yes to either fails. A class named in two rows would silently end up with the
// later one, so add it to a row only after taking it out of its old one.
const SwitchRow kSwitchRows[] = {
    {{7, 8, 9},
     {"VeyraHackChikaraKosoPower100", "VeyraHackChikaraKosoPower120", "VeyraHackChikaraKosoPower2",
      "VeyraHackChikaraKosoPower80", "VeyraHackConfusedByItem", "VeyraHackConfusedByItem2", "VeyraHackNoMonster",
      "VeyraHackOverKill", "VeyraHackOverKillEasy", "VeyraHackOverKillHard", "VeyraHackPotentiality",
      "VeyraHackSelectTimeAttack", "VeyraHackTimeLimitMix", "VeyraHackYoutonjo"}},
    {{8},
     {
             "VeyraHackMeienX10", "VeyraHackShibariHojoAtama", "VeyraHackShibariHojoButtobi",
             "VeyraHackShibariHojoEntouAndHyappatsuhyakuchu", "VeyraHackShibariHojoFudou",
             "VeyraHackShibariHojoGurakan", "VeyraHackShibariHojoHokotate", "VeyraHackShibariHojoKiduchi",
             "VeyraHackShibariHojoMino_ono", "VeyraHackShibariHojoMonisuta", "VeyraHackShibariHojoNyoibou",
             "VeyraHackShibariHojoPakorepukinAndToushi", "VeyraHackShibariHojoSatoriTate",
             "VeyraHackShibariHojoShiawaseAndHaraherazu", "VeyraHackShibariHojoShoumen",
             "VeyraHackShibariHojoTakatobiAndTozoku", "VeyraHackShibariHojoText",
             "VeyraHackShibariHojoTsukouta", "VeyraHackShibariHojoUkenagashiAndShikibetsu",
             "VeyraHackShibariHojoYari", "VeyraHackShibariHojoYokumieAndToushi", "VeyraHackUrahaku1_2"}},
    {{7, 8, 11},
     {
             "VeyraHackChaoticMP", "VeyraHackChickenRace", "VeyraHackChintara", "VeyraHackFish",
             "VeyraHackGomIsGod", "VeyraHackKobamidani", "VeyraHackKobamidani30", "VeyraHackKuronNoKobushi",
             "VeyraHackNaraku", "VeyraHackNdoba", "VeyraHackOnigiri", "VeyraHackOomedamaFC",
             "VeyraHackOugiSaishokuShugi", "VeyraHackReflect", "VeyraHackSelectingBracelets",
             "VeyraHackShareWeaponShieldShield", "VeyraHackShareWeaponShieldWeapon", "VeyraHackShinsouMPI",
             "VeyraHackShinsouMPIEasy", "VeyraHackShinsouMPIHard", "VeyraHackSMPIH106F",
             "VeyraHackTaoshiteUbae", "VeyraHackTaoshiteUbae2", "VeyraHackTetsugoku", "VeyraHackTigerUhorn",
             "VeyraHackUtilityModel", "VeyraHackWashlet", "VeyraHackWashletSimple"}},
    {{7, 8, 12},
     {
             "VeyraHackFloorEnemy", "VeyraHackGoQuick", "VeyraHackGoQuickChaos", "VeyraHackMission",
             "VeyraHackMonsterStick", "VeyraHackReadjustment", "VeyraHackReadjustmentHard",
             "VeyraHackStayFloor", "VeyraHackSuiminwanaShine", "VeyraHackTrapCrasher"}},
    {{7, 8, 10, 11},
     {
             "VeyraHackBaika", "VeyraHackBubbleBurst", "VeyraHackBubbleBurstPrototype", "VeyraHackMoneyNoTora",
             "VeyraHackQHFrightNight", "VeyraHackQuarterHamabe", "VeyraHackQuarterHamabeHard"}},
    {{4, 7, 8},
     {
             "VeyraHackAladdinGod", "VeyraHackAladdinGodUnforgivable", "VeyraHackWanashi"}},
    {{5, 7, 8},
     {
             "VeyraHackAllItemMinusHigiEreki_hs", "VeyraHackAllItemMinusHigiErekiHard2_hs",
             "VeyraHackAllItemMinusHigiErekiHard_hs", "VeyraHackBuguya", "VeyraHackGrassOnly",
             "VeyraHackGrassOnlyHard", "VeyraHackOnigokko", "VeyraHackSkillFlashing",
             "VeyraHackSkillFlashingHard", "VeyraHackSkillMaster", "VeyraHackSkillMasterDaraku",
             "VeyraHackSkillMasterEasy", "VeyraHackThunder", "VeyraHackVeyraLoid", "VeyraHackYarukaYarareruka"}},
    {{5, 7, 8, 11},
     {
             "VeyraHackErekiCooperation", "VeyraHackJobMaster", "VeyraHackNikuNoKabe"}},
    {{1, 7, 8, 11},
     {
             "VeyraHackCrossingGhosts", "VeyraHackCrossingMonsters", "VeyraHackCrossingMonsters2",
             "VeyraHackMonsterPlusExtreme2", "VeyraHackShareWeaponShield2020Shield",
             "VeyraHackShareWeaponShield2020Weapon"}},
    {{2, 7, 8, 11}, {"VeyraHackMonsterPlusExtreme"}},
    {{1, 5, 7, 8, 11}, {"VeyraHackMonsterPlusExtremeInsane"}},
    {{5, 6, 7, 8}, {"VeyraHackChest"}},
    {{3, 5, 7, 8}, {"VeyraHackDragon", "VeyraHackPonto", "VeyraHackPonto2Hard", "VeyraHackPonto2VeryHard"}},
    {{7, 8, 11, 13}, {"VeyraHackFreezer", "VeyraHackFreezer2"}},
    {{1, 7, 8},
     {
             "NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar", "VeyraHackMonsterPlus2020",
             "VeyraHackMonsterTableEnki", "VeyraHackMonsterTableGinneko", "VeyraHackSeason",
             "VeyraHackShareFloorTimeLimit", "VeyraHackShinsouLoop", "VeyraHackTree", "VeyraHackUraHakuja2"}},
};

// A version and the classes that return it. Versions are compared as whole strings and not as
// numbers, so "1.0.1" and "1.0.10" are unrelated values, and a two-part version such as "4.1" must
// be written just as the class returns it.
struct VersionRow {
    std::string_view version;
    Classes classes;
};
// Raising the version of a class means moving its name to the row of the new version, or adding
// that row. A class left out of this table is expected to return the empty string, so a new hack
// that reports a version fails until it is listed here. The order of the rows has no effect on the
// result, as long as a class stands in one of them.
const VersionRow kVersionRows[] = {
    {"0.0.2", {"VeyraHackAttackItem"}},
    {"0.0.10", {"VeyraHackIsekai"}},
    {"0.1.3", {"VeyraHackShareDead"}},
    {"0.3.5", {"VeyraHackShareItemVersus"}},
    {"0.1.6", {"VeyraHackInstantEreki"}},
    {"1.6.13", {"VeyraHackKotsushinPlus"}},
    {"1.6.14", {"VeyraHackBaika"}},
    {"2.2.54", {"VeyraHackSuiminwanaShine"}},
    {"2.2.29", {"VeyraHackTrapCrasher"}},
    {"4.1", {"VeyraHackOoikariNightmareMPX", "VeyraHackOoikariNightmareMPXEasy"}},
    {"1.0.1",
     {
             "VeyraHack106Floor", "VeyraHackChangeOrder", "VeyraHackCharSenyou", "VeyraHackFamine",
             "VeyraHackFamineHard", "VeyraHackGachinkoTimeAttack", "VeyraHackHakushi", "VeyraHackHalfFloor",
             "VeyraHackHanbunTimeAttack", "VeyraHackIttidanketuEasy", "VeyraHackMalignantGrassHard",
             "VeyraHackMonsterDivision", "VeyraHackMonsterDivision2", "VeyraHackNoGrass", "VeyraHackNoOtogiri",
             "VeyraHackOnePage", "VeyraHackProtectedBracelet", "VeyraHackRandomCircuit", "VeyraHackReplaceName",
             "VeyraHackShareItem4Scroll", "VeyraHackShareItem4Shield", "VeyraHackShareItem4Staff",
             "VeyraHackShareItem4Weapon", "VeyraHackSkillCompleteEasy", "VeyraHackSkillMasterDaraku",
             "VeyraHackSpecialSynthesisPlus2", "VeyraHackTobazu", "VeyraHackWanashi",
             "VeyraHackWeaponAndShieldRestriction"}},
    {"1.0.2",
     {
             "VeyraHackChangeMoveChildTank", "VeyraHackChangeMovePakorepu", "VeyraHackChangeMovePolygon",
             "VeyraHackCounter", "VeyraHackCrossingGhosts", "VeyraHackCrossingMonsters2", "VeyraHackCutWavers",
             "VeyraHackDailyDungeon", "VeyraHackDevilKangaroo", "VeyraHackEnkiMaten",
             "VeyraHackFirstWeaponOnly", "VeyraHackGoldRush", "VeyraHackIkenie", "VeyraHackImportantItemOnly",
             "VeyraHackIttidannketuNoEquipment", "VeyraHackJusouOnly", "VeyraHackKabehan",
             "VeyraHackLimitValue", "VeyraHackMeienX10", "VeyraHackMonsterChaos", "VeyraHackMonsterHouse",
             "VeyraHackMonsterPlus2", "VeyraHackMonsterPlusHard2", "VeyraHackMonsterTableEnki",
             "VeyraHackMonsterTableGinneko", "VeyraHackNoHeal", "VeyraHackNyoibouEasy",
             "VeyraHackOneHandedWeapon", "VeyraHackOneThirdTurn", "VeyraHackPotentiality", "VeyraHackReflect",
             "VeyraHackSealMinusOne", "VeyraHackSeitonzyun", "VeyraHackShareWeaponShieldShield",
             "VeyraHackShareWeaponShieldWeapon", "VeyraHackSkillMasterEasy", "VeyraHackSyoumen",
             "VeyraHackTenMadeToBe", "VeyraHackTetsugoku", "VeyraHackTimeLimit", "VeyraHackToniNige",
             "VeyraHackTorazuniIkeruka", "VeyraHackTreasure", "VeyraHackTukotaTimeAttackPako",
             "VeyraHackUrahaku1_2", "VeyraHackWaverItem", "VeyraHackWheelDrop", "VeyraHackYarukaYarareruka",
             "VeyraHackYominoMikogami", "VeyraHackYominoMinasoko", "VeyraHackYuugenOneManPlay"}},
    {"1.0.3",
     {
             "NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar", "VeyraHackAladdinGodUnforgivable",
             "VeyraHackBunretsuNoTsubo", "VeyraHackChest", "VeyraHackEasy", "VeyraHackEasy2",
             "VeyraHackFirstWeapon", "VeyraHackFloorSugoroku", "VeyraHackFrog", "VeyraHackFuryUp",
             "VeyraHackGachinkoLowLevel", "VeyraHackGinnekoVeryHard", "VeyraHackGrassOnly",
             "VeyraHackGrassOnlyHard", "VeyraHackGrassPot", "VeyraHackHakuzyaHard", "VeyraHackHurryUp",
             "VeyraHackJaguar", "VeyraHackJanJanBariBari", "VeyraHackJiyuKeizai", "VeyraHackKotsushinPlus2",
             "VeyraHackMadMonster2", "VeyraHackMisunderstanding", "VeyraHackMonsterPlusEasy", "VeyraHackMumyo",
             "VeyraHackNoSynthesis", "VeyraHackOoikariBasic", "VeyraHackOshiire", "VeyraHackOyajiIsekai",
             "VeyraHackPenpen", "VeyraHackRivaSumoguri", "VeyraHackSameProbabilityHard",
             "VeyraHackSealAttachedWeapon2", "VeyraHackSelectTimeAttack", "VeyraHackShieldAndMattock",
             "VeyraHackShokuzai", "VeyraHackSkillFlashing", "VeyraHackStickPaperArrow", "VeyraHackTen",
             "VeyraHackTorareteTamaruka", "VeyraHackTree", "VeyraHackTukotaTimeAttackNige",
             "VeyraHackTukotaTimeAttackSeme", "VeyraHackUrahakuEasy", "VeyraHackUraHakuja2",
             "VeyraHackWashletSimple", "VeyraHackYokukiki"}},
    {"1.0.4",
     {
             "VeyraHackBeHappy", "VeyraHackBubbleBurstPrototype", "VeyraHackBuguya", "VeyraHackChangeShield",
             "VeyraHackChikaraKosoPower2", "VeyraHackConfusedByItem", "VeyraHackFirstBoxesOnly",
             "VeyraHackGachinkoTimeAttackDamage", "VeyraHackGoldSet", "VeyraHackHardHealing",
             "VeyraHackIttidannketuHard", "VeyraHackJaguar2", "VeyraHackJinjaNoKakushiana", "VeyraHackJobutsu",
             "VeyraHackKeepItem", "VeyraHackMadMonster", "VeyraHackMaxHPFloor", "VeyraHackMixTimeAttack",
             "VeyraHackMonsterPlusHard", "VeyraHackNoPerikanNoRyoItem", "VeyraHackNoroiNoroi",
             "VeyraHackNyoibou", "VeyraHackOnigiri", "VeyraHackPerikanFree", "VeyraHackProportionToFloor",
             "VeyraHackSeal16", "VeyraHackSealAttachedWeapon", "VeyraHackShelfLife", "VeyraHackShuffle",
             "VeyraHackSkillMaster", "VeyraHackTimeLimitForMoney", "VeyraHackTukotaPhoenix",
             "VeyraHackUtilityModel", "VeyraHackWashlet"}},
    {"1.0.5",
     {
             "VeyraHackBarter", "VeyraHackChickenRace", "VeyraHackConfusedByItem2", "VeyraHackDonsokuLife",
             "VeyraHackGomIsGod", "VeyraHackHalfCursed", "VeyraHackHatred", "VeyraHackIiItemDenai",
             "VeyraHackJiyuKeizaiHard", "VeyraHackMalignantGrass", "VeyraHackMeatBox", "VeyraHackMoneyNoTora",
             "VeyraHackMonsterOneKind", "VeyraHackMorotegari", "VeyraHackNikuNoKabe", "VeyraHackNoMonster",
             "VeyraHackOugiSaishokuShugi", "VeyraHackRainy", "VeyraHackRandomSealEffect",
             "VeyraHackSealAttachedWeaponHard", "VeyraHackSpecialFloor", "VeyraHackStateOfBomb",
             "VeyraHackTanren", "VeyraHackTimeLimitMix", "VeyraHackYokeinaOsewaHard", "VeyraHackYoutonjo",
             "VeyraHackZibunHojo"}},
    {"1.0.6",
     {
             "VeyraHackBlankAndTranscription", "VeyraHackCapacity", "VeyraHackChangeLoop",
             "VeyraHackChangeSword", "VeyraHackChaosSynthesis", "VeyraHackGentenKaikiHard",
             "VeyraHackHimitsuNoHanazono", "VeyraHackMonsterPlusVeryHard", "VeyraHackMonsterPlusVeryHard2",
             "VeyraHackNedanShikibetsu", "VeyraHackNoSealEasy", "VeyraHackOnigokko", "VeyraHackPermanenceItem",
             "VeyraHackReadyBoxEasy", "VeyraHackSealAttachedWeaponHard2", "VeyraHackShibariHojoAtama",
             "VeyraHackShibariHojoButtobi", "VeyraHackShibariHojoEntouAndHyappatsuhyakuchu",
             "VeyraHackShibariHojoFudou", "VeyraHackShibariHojoGurakan", "VeyraHackShibariHojoHokotate",
             "VeyraHackShibariHojoKiduchi", "VeyraHackShibariHojoMino_ono", "VeyraHackShibariHojoMonisuta",
             "VeyraHackShibariHojoNyoibou", "VeyraHackShibariHojoPakorepukinAndToushi",
             "VeyraHackShibariHojoSatoriTate", "VeyraHackShibariHojoShiawaseAndHaraherazu",
             "VeyraHackShibariHojoShoumen", "VeyraHackShibariHojoTakatobiAndTozoku", "VeyraHackShibariHojoText",
             "VeyraHackShibariHojoTsukouta", "VeyraHackShibariHojoUkenagashiAndShikibetsu",
             "VeyraHackShibariHojoYari", "VeyraHackShibariHojoYokumieAndToushi", "VeyraHackShinpiNoHokora",
             "VeyraHackSpecialResonance", "VeyraHackSpeedAndLimit", "VeyraHackStayFloor",
             "VeyraHackSuddenDeath100", "VeyraHackSuddenDeath50", "VeyraHackSuddenDeath80",
             "VeyraHackTigerUhorn", "VeyraHackTurnToTurn", "VeyraHackWaterRoute", "VeyraHackYokeinaOsewa",
             "VeyraHackZokusei"}},
    {"1.0.7",
     {
             "VeyraHackBlessedOrCursed", "VeyraHackChikaraKosoPower100", "VeyraHackChikaraKosoPower120",
             "VeyraHackChikaraKosoPower80", "VeyraHackChintara", "VeyraHackDatteOnnnanokoDamon",
             "VeyraHackDragon", "VeyraHackErekiDrop", "VeyraHackErekiSynthesis", "VeyraHackFish",
             "VeyraHackGamble", "VeyraHackGoQuick", "VeyraHackIsshokuSokuhatsu", "VeyraHackKaneNoMouja",
             "VeyraHackOkezu", "VeyraHackPatternGame", "VeyraHackSkillComplete", "VeyraHackSkillFlashingHard",
             "VeyraHackSMPIH106F", "VeyraHackSpecialSynthesisPlus", "VeyraHackThunder", "VeyraHackTurnToTurn20",
             "VeyraHackVeyraRestriction"}},
    {"1.0.8",
     {
             "VeyraHackAllItemMinusEreki", "VeyraHackAllItemMinusEreki_s", "VeyraHackAllItemMinusHigiEreki",
             "VeyraHackAllItemMinusHigiEreki_es", "VeyraHackAllItemMinusHigiEreki_hs",
             "VeyraHackAllItemMinusHigiErekiHard", "VeyraHackAllItemMinusHigiErekiHard2",
             "VeyraHackAllItemMinusHigiErekiHard2_es", "VeyraHackAllItemMinusHigiErekiHard2_hs",
             "VeyraHackAllItemMinusHigiErekiHard_es", "VeyraHackAllItemMinusHigiErekiHard_hs",
             "VeyraHackFloorIsShop", "VeyraHackFreezer2", "VeyraHackFuumasekiThrow", "VeyraHackGinnekoHardest",
             "VeyraHackItemConfig", "VeyraHackMonsterStick", "VeyraHackNdoba", "VeyraHackOkezu2",
             "VeyraHackOoikariEasy", "VeyraHackPonto", "VeyraHackReadyBox", "VeyraHackStateOfKiguni"}},
    {"1.0.9",
     {
             "VeyraHackAllItem", "VeyraHackChaoticMP", "VeyraHackErekiSpecialSynthesis", "VeyraHackNoSeal",
             "VeyraHackSameProbabilityEasy", "VeyraHackSecurityPerikan", "VeyraHackTsuboNoDoukutsu",
             "VeyraHackVeyraLoid"}},
    {"1.0.10",
     {
             "VeyraHackItemPlusHard", "VeyraHackIttidannketuVeryHard", "VeyraHackKakezikuUra",
             "VeyraHackLevelDown", "VeyraHackMonsterPlusInferno2", "VeyraHackNoGuard", "VeyraHackPlus",
             "VeyraHackSpecialAttack", "VeyraHackVarietyMix"}},
    {"1.0.11",
     {
             "VeyraHackFlight", "VeyraHackGoQuickChaos", "VeyraHackMonsterPlusInferno", "VeyraHackOoikari"}},
    {"1.0.12",
     {
             "VeyraHackQHFrightNight", "VeyraHackSelectingBracelets"}},
    {"1.0.13",
     {
             "VeyraHackAladdinGod", "VeyraHackFreezer", "VeyraHackMonsterPlus"}},
    {"1.0.14",
     {
             "VeyraHackBubbleBurst", "VeyraHackErekiCooperation", "VeyraHackNaraku"}},
    {"1.0.15",
     {
             "VeyraHackMeien1_10", "VeyraHackMonsterPlus2020", "VeyraHackSameProbability",
             "VeyraHackShareWeaponShield2020Shield", "VeyraHackShareWeaponShield2020Weapon",
             "VeyraHackSpecialSynthesisPlus3"}},
    {"1.0.16",
     {
             "VeyraHackGentenKaiki", "VeyraHackMimicryOfHeiziEasy", "VeyraHackMimicryOfKihachiEasy",
             "VeyraHackMimicryOfMinamoEasy", "VeyraHackMimicryOfZinpachiEasy", "VeyraHackOverKillHard"}},
    {"1.0.18",
     {
             "VeyraHackItemPlus", "VeyraHackMimicryOfHeizi", "VeyraHackMimicryOfKihachi",
             "VeyraHackMimicryOfMinamo", "VeyraHackMimicryOfZinpachi"}},
    {"1.0.19",
     {
             "VeyraHackMimicryOfHeiziHard", "VeyraHackMimicryOfKihachiHard", "VeyraHackMimicryOfMinamoHard",
             "VeyraHackMimicryOfZinpachiHard"}},
    {"1.0.20",
     {
             "VeyraHackMission", "VeyraHackOomedamaFC"}},
    {"1.0.22", {"VeyraHackFloorEnemy"}},
    {"1.0.32", {"VeyraHackJobMaster"}},
    {"1.1.2",
     {
             "VeyraHackYuugenMatenHeizi", "VeyraHackYuugenMatenKihachi", "VeyraHackYuugenMatenKihachiAndHeizi",
             "VeyraHackYuugenMatenMinamo", "VeyraHackYuugenMatenMinamoAndZinpachi", "VeyraHackYuugenMatenZinpachi"}},
    {"1.1.3",
     {
             "VeyraHackShareFloorTimeLimit", "VeyraHackShareStateShield", "VeyraHackShareStateWeapon",
             "VeyraHackYuugenHard"}},
    {"1.1.4",
     {
             "VeyraHackFudou", "VeyraHackGodMode", "VeyraHackKuronNoKobushi", "VeyraHackNoRoom",
             "VeyraHackOneRoom", "VeyraHackPerfectGodMode", "VeyraHackShareItem3Grass",
             "VeyraHackShareItem3Shield", "VeyraHackShareItem3Weapon", "VeyraHackShareItemHardShield",
             "VeyraHackShareItemHardWeapon"}},
    {"1.1.5",
     {
             "VeyraHackPakorepukin", "VeyraHackPonto2VeryHard"}},
    {"1.1.6",
     {
             "VeyraHackChouhiHard", "VeyraHackCrossingMonsters", "VeyraHackFire2", "VeyraHackTsuboYarisugoshi"}},
    {"1.1.7",
     {
             "VeyraHackGinnekoHard", "VeyraHackMottoGentenKaiki", "VeyraHackNigeki"}},
    {"1.1.8",
     {
             "VeyraHackChouhiHard2", "VeyraHackPonto2Hard", "VeyraHackShareItemShortShield",
             "VeyraHackShareItemShortWeapon"}},
    {"1.1.9",
     {
             "VeyraHackLabyrinth", "VeyraHackShareItemShield", "VeyraHackShareItemWeapon"}},
    {"1.1.10", {"VeyraHackLightningTrap"}},
    {"1.1.12", {"VeyraHackFire"}},
    {"1.1.13", {"VeyraHackMonsterPlusExtreme"}},
    {"1.1.14", {"VeyraHackTaoshiteUbae"}},
    {"1.1.18", {"VeyraHackNightmareMP"}},
    {"1.1.20", {"VeyraHackReadjustmentHard"}},
    {"1.2.9", {"VeyraHackKobamidani30"}},
    {"1.2.13", {"VeyraHackKobamidani"}},
    {"1.2.16",
     {
             "VeyraHackMonsterPlusExtreme2", "VeyraHackQuarterHamabeHard"}},
    {"1.2.17", {"VeyraHackJudgement"}},
    {"1.2.24", {"VeyraHackShinsouMPIHard"}},
    {"1.2.25", {"VeyraHackShinsouMPIEasy"}},
    {"1.3.13", {"VeyraHackShinsouLoop"}},
    {"1.3.16", {"VeyraHackSeason"}},
    {"1.3.60", {"VeyraHackShinsouMPI"}},
    {"1.4.15", {"VeyraHackQuarterHamabe"}},
    {"1.5.16", {"VeyraHackTaoshiteUbae2"}},
    {"1.7.27", {"VeyraHackMonsterPlusExtremeInsane"}},
    {"1.20.35", {"VeyraHackOverKill"}},
    {"1.22.30", {"VeyraHackOverKillEasy"}},
    {"2.0.6", {"VeyraHackUkenagashiDungeon"}},
    {"3.4.94", {"VeyraHackReadjustment"}},
};

// Dungeon types besides 1.
struct DungeonRow {
    // Compared with the whole set of types for which CanPlayDungeon says yes between 0 and 40. A
    // type missing from the row is therefore checked as a refusal, not skipped. Being a std::set,
    // it doesn't depend on the order in which the numbers are written.
    std::set<int> types;
    Classes classes;
};
// The rows use types from 13 to 33. None holds 1, and the test does ask about type 1, so
// CanPlayDungeon has to answer no to it. Many rows differ by one or two numbers and are easy to
// confuse: MonsterPlusExtreme has 15, 16, 27 and 29, MonsterPlusExtreme2 adds 28, and
// MonsterPlusExtremeInsane adds 33 to that. When a class gains or loses a single type, move its
// name to the row with the exact set, since editing the set would change all its neighbours too.
const DungeonRow kDungeonRows[] = {
    {{13, 14, 16}, {"VeyraHackHimitsuNoHanazono"}},
    {{15, 16, 17, 29, 33}, {"VeyraHackBaika"}},
    {{15, 16, 17, 22}, {"VeyraHackReadjustment", "VeyraHackReadjustmentHard"}},
    {{15, 16, 22}, {"VeyraHackQuarterHamabeHard"}},
    {{15, 16, 27}, {"VeyraHackQHFrightNight"}},
    {{15, 16, 27, 28}, {"VeyraHackMission"}},
    {{15, 16, 20, 22, 27, 28, 29, 30, 33}, {"VeyraHackShinsouLoop"}},
    {{15}, {"VeyraHackHakuzyaHard", "VeyraHackShinpiNoHokora"}},
    {{17}, {"VeyraHackGinnekoHard", "VeyraHackGinnekoHardest", "VeyraHackGinnekoVeryHard"}},
    {{15, 16, 17, 18, 22, 23, 27, 28, 29, 30, 33}, {"VeyraHackErekiSpecialSynthesis"}},
    {{17, 19, 20, 22, 30, 31, 33}, {"VeyraHackVeyraRestriction"}},
    {{16, 31}, {"VeyraHackShareItemShield", "VeyraHackShareItemWeapon"}},
    {{15, 16},
     {
             "VeyraHackFloorEnemy", "VeyraHackGentenKaiki", "VeyraHackGentenKaikiHard", "VeyraHackGrassPot",
             "VeyraHackHalfFloor", "VeyraHackLevelDown", "VeyraHackMisunderstanding", "VeyraHackMonsterOneKind",
             "VeyraHackOyajiIsekai", "VeyraHackPakorepukin", "VeyraHackSealAttachedWeapon",
             "VeyraHackSealAttachedWeapon2", "VeyraHackSealAttachedWeaponHard",
             "VeyraHackSealAttachedWeaponHard2", "VeyraHackShuffle", "VeyraHackSkillFlashing",
             "VeyraHackSuiminwanaShine", "VeyraHackThunder", "VeyraHackTimeLimit", "VeyraHackTrapCrasher",
             "VeyraHackTree", "VeyraHackWheelDrop", "VeyraHackYominoMikogami", "VeyraHackYominoMinasoko"}},
    {{16},
     {
             "NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar", "VeyraHack106Floor",
             "VeyraHackAladdinGod", "VeyraHackAladdinGodUnforgivable", "VeyraHackBubbleBurst",
             "VeyraHackBubbleBurstPrototype", "VeyraHackBuguya", "VeyraHackChaoticMP", "VeyraHackChintara",
             "VeyraHackCrossingMonsters", "VeyraHackCrossingMonsters2", "VeyraHackDatteOnnnanokoDamon",
             "VeyraHackDragon", "VeyraHackFreezer", "VeyraHackFreezer2", "VeyraHackFuumasekiThrow",
             "VeyraHackGamble", "VeyraHackGoldRush", "VeyraHackIsekai", "VeyraHackIsshokuSokuhatsu",
             "VeyraHackItemPlus", "VeyraHackItemPlusHard", "VeyraHackJaguar2", "VeyraHackJudgement",
             "VeyraHackKakezikuUra", "VeyraHackKobamidani", "VeyraHackKobamidani30", "VeyraHackMimicryOfHeizi",
             "VeyraHackMimicryOfHeiziEasy", "VeyraHackMimicryOfHeiziHard", "VeyraHackMimicryOfKihachi",
             "VeyraHackMimicryOfKihachiEasy", "VeyraHackMimicryOfKihachiHard", "VeyraHackMimicryOfMinamo",
             "VeyraHackMimicryOfMinamoEasy", "VeyraHackMimicryOfMinamoHard", "VeyraHackMimicryOfZinpachi",
             "VeyraHackMimicryOfZinpachiEasy", "VeyraHackMimicryOfZinpachiHard", "VeyraHackMoneyNoTora",
             "VeyraHackMonsterDivision2", "VeyraHackMonsterPlus2020", "VeyraHackMottoGentenKaiki",
             "VeyraHackNaraku", "VeyraHackNdoba", "VeyraHackNightmareMP", "VeyraHackNikuNoKabe",
             "VeyraHackOkezu2", "VeyraHackOnigiri", "VeyraHackOoikariNightmareMPX",
             "VeyraHackOoikariNightmareMPXEasy", "VeyraHackOomedamaFC", "VeyraHackPatternGame",
             "VeyraHackPerikanFree", "VeyraHackPonto", "VeyraHackPonto2Hard", "VeyraHackPonto2VeryHard",
             "VeyraHackQuarterHamabe", "VeyraHackRainy", "VeyraHackRivaSumoguri", "VeyraHackSeason",
             "VeyraHackSelectingBracelets", "VeyraHackShareDead", "VeyraHackShareItem3Grass",
             "VeyraHackShareItem3Shield", "VeyraHackShareItem3Weapon", "VeyraHackShareItem4Scroll",
             "VeyraHackShareItem4Shield", "VeyraHackShareItem4Staff", "VeyraHackShareItem4Weapon",
             "VeyraHackShareItemHardShield", "VeyraHackShareItemHardWeapon", "VeyraHackShareItemShortShield",
             "VeyraHackShareItemShortWeapon", "VeyraHackShareItemVersus", "VeyraHackShareStateShield",
             "VeyraHackShareStateWeapon", "VeyraHackShareWeaponShield2020Shield",
             "VeyraHackShareWeaponShield2020Weapon", "VeyraHackShareWeaponShieldShield",
             "VeyraHackShareWeaponShieldWeapon", "VeyraHackShinsouMPI", "VeyraHackShinsouMPIEasy",
             "VeyraHackShinsouMPIHard", "VeyraHackSkillFlashingHard", "VeyraHackSpecialFloor",
             "VeyraHackTetsugoku", "VeyraHackTigerUhorn", "VeyraHackTorareteTamaruka", "VeyraHackTreasure",
             "VeyraHackTsuboNoDoukutsu", "VeyraHackUrahaku1_2", "VeyraHackUrahakuEasy", "VeyraHackUraHakuja2",
             "VeyraHackVeyraLoid", "VeyraHackYarukaYarareruka", "VeyraHackYokeinaOsewa",
             "VeyraHackYokeinaOsewaHard"}},
    {{20},
     {
             "VeyraHackErekiCooperation", "VeyraHackFirstBoxesOnly", "VeyraHackInstantEreki",
             "VeyraHackJanJanBariBari", "VeyraHackKotsushinPlus", "VeyraHackKotsushinPlus2",
             "VeyraHackRandomCircuit", "VeyraHackReadyBox", "VeyraHackReadyBoxEasy"}},
    {{19},
     {
             "VeyraHackLightningTrap", "VeyraHackYuugenHard", "VeyraHackYuugenOneManPlay"}},
    {{22},
     {
             "VeyraHackChouhiHard", "VeyraHackChouhiHard2", "VeyraHackSkillComplete",
             "VeyraHackSkillCompleteEasy"}},
    {{23},
     {
             "VeyraHackMeien1_10", "VeyraHackMeienX10", "VeyraHackSMPIH106F"}},
    {{28}, {"VeyraHackTukotaTimeAttackNige", "VeyraHackTukotaTimeAttackPako", "VeyraHackTukotaTimeAttackSeme"}},
    {{27, 28},
     {"VeyraHackGachinkoLowLevel", "VeyraHackGachinkoTimeAttack", "VeyraHackGachinkoTimeAttackDamage",
      "VeyraHackHanbunTimeAttack"}},
    {{29},
     {
             "VeyraHackCrossingGhosts", "VeyraHackTukotaPhoenix"}},
    {{31},
     {
             "VeyraHackChangeOrder", "VeyraHackIttidanketuEasy", "VeyraHackIttidannketuHard",
             "VeyraHackIttidannketuNoEquipment", "VeyraHackIttidannketuVeryHard", "VeyraHackYuugenMatenHeizi",
             "VeyraHackYuugenMatenKihachi", "VeyraHackYuugenMatenKihachiAndHeizi", "VeyraHackYuugenMatenMinamo",
             "VeyraHackYuugenMatenMinamoAndZinpachi", "VeyraHackYuugenMatenZinpachi"}},
    {{15, 16, 27, 29}, {"VeyraHackMonsterPlusExtreme"}},
    {{15, 16, 27, 28, 29}, {"VeyraHackMonsterPlusExtreme2"}},
    {{15, 16, 27, 28, 29, 33}, {"VeyraHackMonsterPlusExtremeInsane"}},
    {{15, 16, 27, 28, 29, 31}, {"VeyraHackMalignantGrass", "VeyraHackMalignantGrassHard"}},
    {{15, 16, 23, 27, 28, 29, 31}, {"VeyraHackIkenie"}},
    {{15, 16, 23, 27, 28, 31}, {"VeyraHackFlight"}},
    {{15, 16, 23, 27, 28, 29},
     {
             "VeyraHackAllItem", "VeyraHackAllItemMinusEreki", "VeyraHackAllItemMinusEreki_s",
             "VeyraHackAllItemMinusHigiEreki", "VeyraHackAllItemMinusHigiEreki_es",
             "VeyraHackAllItemMinusHigiEreki_hs", "VeyraHackAllItemMinusHigiErekiHard",
             "VeyraHackAllItemMinusHigiErekiHard2", "VeyraHackAllItemMinusHigiErekiHard2_es",
             "VeyraHackAllItemMinusHigiErekiHard2_hs", "VeyraHackAllItemMinusHigiErekiHard_es",
             "VeyraHackAllItemMinusHigiErekiHard_hs", "VeyraHackAttackItem", "VeyraHackCapacity",
             "VeyraHackChickenRace", "VeyraHackCounter", "VeyraHackCutWavers", "VeyraHackDailyDungeon",
             "VeyraHackFirstWeaponOnly", "VeyraHackFloorSugoroku", "VeyraHackFrog", "VeyraHackGomIsGod",
             "VeyraHackGrassOnly", "VeyraHackGrassOnlyHard", "VeyraHackHardHealing", "VeyraHackHatred",
             "VeyraHackImportantItemOnly", "VeyraHackJaguar", "VeyraHackJobMaster", "VeyraHackJobutsu",
             "VeyraHackKabehan", "VeyraHackKuronNoKobushi", "VeyraHackMadMonster", "VeyraHackMadMonster2",
             "VeyraHackMeatBox", "VeyraHackNigeki", "VeyraHackNoHeal", "VeyraHackNoPerikanNoRyoItem",
             "VeyraHackNoroiNoroi", "VeyraHackNoSynthesis", "VeyraHackOneHandedWeapon", "VeyraHackOneThirdTurn",
             "VeyraHackOnigokko", "VeyraHackOshiire", "VeyraHackOugiSaishokuShugi",
             "VeyraHackProportionToFloor", "VeyraHackRandomSealEffect", "VeyraHackSecurityPerikan",
             "VeyraHackSeitonzyun", "VeyraHackSelectTimeAttack", "VeyraHackShareFloorTimeLimit",
             "VeyraHackShelfLife", "VeyraHackShokuzai", "VeyraHackStateOfBomb", "VeyraHackStateOfKiguni",
             "VeyraHackStickPaperArrow", "VeyraHackTsuboYarisugoshi", "VeyraHackUkenagashiDungeon",
             "VeyraHackUtilityModel", "VeyraHackZibunHojo"}},
    {{15, 16, 18, 23, 27, 28, 29}, {"VeyraHackIiItemDenai"}},
    {{15, 16, 27, 28, 29, 30, 31}, {"VeyraHackWashlet", "VeyraHackWashletSimple"}},
    {{15, 16, 23, 27, 28, 29, 30, 31},
     {
             "VeyraHackBarter", "VeyraHackGoldSet", "VeyraHackMorotegari", "VeyraHackSameProbability",
             "VeyraHackSameProbabilityEasy", "VeyraHackSameProbabilityHard", "VeyraHackSpecialSynthesisPlus",
             "VeyraHackSpecialSynthesisPlus2", "VeyraHackSpecialSynthesisPlus3"}},
    {{15, 16, 23, 27, 28, 29, 30, 31, 33}, {"VeyraHackTaoshiteUbae", "VeyraHackTaoshiteUbae2", "VeyraHackYokukiki"}},
    {{15, 16, 18, 23, 27, 28, 29, 30, 31, 33},
     {
             "VeyraHackBeHappy", "VeyraHackBlankAndTranscription", "VeyraHackBlessedOrCursed",
             "VeyraHackChangeShield", "VeyraHackChangeSword", "VeyraHackChaosSynthesis",
             "VeyraHackChikaraKosoPower100", "VeyraHackChikaraKosoPower120", "VeyraHackChikaraKosoPower2",
             "VeyraHackChikaraKosoPower80", "VeyraHackEasy", "VeyraHackErekiDrop", "VeyraHackErekiSynthesis",
             "VeyraHackFire", "VeyraHackFire2", "VeyraHackFirstWeapon", "VeyraHackFish", "VeyraHackHakushi",
             "VeyraHackHalfCursed", "VeyraHackJinjaNoKakushiana", "VeyraHackJusouOnly", "VeyraHackKaneNoMouja",
             "VeyraHackKeepItem", "VeyraHackNoGuard", "VeyraHackNoSeal", "VeyraHackNoSealEasy",
             "VeyraHackNyoibou", "VeyraHackNyoibouEasy", "VeyraHackReflect", "VeyraHackSeal16",
             "VeyraHackShieldAndMattock", "VeyraHackSyoumen", "VeyraHackTanren", "VeyraHackTen",
             "VeyraHackToniNige", "VeyraHackTorazuniIkeruka", "VeyraHackVarietyMix", "VeyraHackWaterRoute",
             "VeyraHackWaverItem", "VeyraHackWeaponAndShieldRestriction"}},
    {{15, 16, 19, 20, 23, 27, 28, 29, 30, 31}, {"VeyraHackJiyuKeizai", "VeyraHackJiyuKeizaiHard"}},
    {{15, 16, 17, 18, 19, 20, 23, 27, 28, 29, 30, 31},
     {
             "VeyraHackSkillMaster", "VeyraHackSkillMasterDaraku", "VeyraHackSkillMasterEasy",
             "VeyraHackTimeLimitForMoney"}},
    {{15, 16, 17, 19, 20, 22, 23, 27, 28, 29, 30, 31, 33}, {"VeyraHackEnkiMaten", "VeyraHackMonsterTableEnki"}},
    {{15, 16, 18, 19, 20, 22, 23, 27, 28, 29, 30, 31, 33}, {"VeyraHackMonsterTableGinneko"}},
    {{15, 16, 18, 19, 20, 22, 23, 27, 28, 29, 31, 33}, {"VeyraHackWanashi"}},
    {{15, 16, 17, 18, 19, 20, 22, 23, 27, 28, 30, 31}, {"VeyraHackMumyo"}},
    {{15, 16, 17, 18, 19, 20, 22, 23, 27, 28, 29, 30, 31, 33},
     {
             "VeyraHackBunretsuNoTsubo", "VeyraHackChangeLoop", "VeyraHackChangeMoveChildTank",
             "VeyraHackChangeMovePakorepu", "VeyraHackChangeMovePolygon", "VeyraHackCharSenyou",
             "VeyraHackChest", "VeyraHackConfusedByItem", "VeyraHackConfusedByItem2", "VeyraHackDevilKangaroo",
             "VeyraHackDonsokuLife", "VeyraHackEasy2", "VeyraHackFamine", "VeyraHackFamineHard",
             "VeyraHackFloorIsShop", "VeyraHackFudou", "VeyraHackFuryUp", "VeyraHackGodMode",
             "VeyraHackGoQuick", "VeyraHackGoQuickChaos", "VeyraHackHurryUp", "VeyraHackLabyrinth",
             "VeyraHackMaxHPFloor", "VeyraHackMonsterChaos", "VeyraHackMonsterDivision",
             "VeyraHackMonsterHouse", "VeyraHackMonsterPlus", "VeyraHackMonsterPlus2",
             "VeyraHackMonsterPlusEasy", "VeyraHackMonsterPlusHard", "VeyraHackMonsterPlusHard2",
             "VeyraHackMonsterPlusInferno", "VeyraHackMonsterPlusInferno2", "VeyraHackMonsterPlusVeryHard",
             "VeyraHackMonsterPlusVeryHard2", "VeyraHackMonsterStick", "VeyraHackNedanShikibetsu",
             "VeyraHackNoGrass", "VeyraHackNoMonster", "VeyraHackNoOtogiri", "VeyraHackNoRoom",
             "VeyraHackOkezu", "VeyraHackOnePage", "VeyraHackOneRoom", "VeyraHackOoikari",
             "VeyraHackOoikariBasic", "VeyraHackOoikariEasy", "VeyraHackOverKill", "VeyraHackOverKillEasy",
             "VeyraHackOverKillHard", "VeyraHackPenpen", "VeyraHackPerfectGodMode", "VeyraHackPermanenceItem",
             "VeyraHackPlus", "VeyraHackProtectedBracelet", "VeyraHackSealMinusOne", "VeyraHackSpecialAttack",
             "VeyraHackStayFloor", "VeyraHackSuddenDeath100", "VeyraHackSuddenDeath50",
             "VeyraHackSuddenDeath80", "VeyraHackTenMadeToBe", "VeyraHackTimeLimitMix", "VeyraHackTobazu",
             "VeyraHackTurnToTurn", "VeyraHackTurnToTurn20", "VeyraHackYoutonjo", "VeyraHackZokusei"}},
    {{27, 28}, {"VeyraHackMixTimeAttack", "VeyraHackPotentiality"}},
    {{16, 27, 28}, {"VeyraHackSpeedAndLimit"}},
};

// CheckStatusFlags must return 5 for these three and 7 for the other classes. In binary that is
// 101 against 111, so the two answers differ in the bit of value 2 alone.
const Classes kStatusRepairs5 = {"VeyraHackAladdinGod", "VeyraHackAladdinGodUnforgivable", "VeyraHackNaraku"};

// The size expected from GetSubWindowSize. The second window, GetSubWindow2Size, is a separate
// answer that depends on networking and is checked in the network answers test, not by these rows.
struct WindowRow {
    SubWindowSize size;
    Classes classes;
};
// A class without a row must return a default SubWindowSize, so giving a hack a window means
// adding it here. The two numbers are compared in order: {12, 2} and {12, 10} share their first
// value but are different answers, as are {30, 1}, {30, 10}, {30, 13} and {30, 19}.
const WindowRow kWindowRows[] = {
    {{14, 11}, {"VeyraHackSelectTimeAttack"}},
    {{20, 1}, {"VeyraHackTimeLimitForMoney"}},
    {{30, 10},
     {"VeyraHackGinnekoHard", "VeyraHackGinnekoHardest", "VeyraHackGinnekoVeryHard", "VeyraHackJobMaster",
      "VeyraHackNightmareMP", "VeyraHackQHFrightNight"}},
    {{30, 13}, {"VeyraHackChaoticMP"}},
    {{12, 2}, {"VeyraHackJudgement", "VeyraHackRandomSealEffect"}},
    {{12, 10}, {"VeyraHackSkillFlashing", "VeyraHackSkillFlashingHard"}},
    {{20, 3}, {"NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar"}},
    {{28, 10}, {"VeyraHackOoikariNightmareMPX", "VeyraHackOoikariNightmareMPXEasy", "VeyraHackShareDead"}},
    {{15, 47}, {"VeyraHackHatred"}},
    {{20, 5}, {"VeyraHackIsekai"}},
    {{30, 1}, {"VeyraHackTetsugoku"}},
    {{17, 1}, {"VeyraHackGachinkoTimeAttackDamage"}},
    {{30, 19}, {"VeyraHackSeason"}},
    {{18, 5}, {"VeyraHackBubbleBurst", "VeyraHackBubbleBurstPrototype"}},
    {{8, 1}, {"VeyraHackMeienX10"}},
    {{35, 7}, {"VeyraHackPatternGame"}},
    {{40, 15}, {"VeyraHackMission"}},
    {{20, 15}, {"VeyraHackSpeedAndLimit"}},
    {{10, 1}, {"VeyraHackCapacity", "VeyraHackYokeinaOsewa", "VeyraHackYokeinaOsewaHard"}},
};

// Every other class sends with the send pot (411).
const Classes kNoSendPot = {"VeyraHackAttackItem", "VeyraHackDailyDungeon", "VeyraHackShareDead",
                            "VeyraHackShareFloorTimeLimit", "VeyraHackNedanShikibetsu"};
// This list is independent of kNoSendPot. VeyraHackAttackItem stands in both, so it expects send
// item 0 and attack item 410; VeyraHackShareItemVersus stands just here, so it keeps send item 411
// and has 410 as well. Classes not named here expect attack item 0.
const Classes kAttackPot410 = {"VeyraHackAttackItem", "VeyraHackShareItemVersus"};
// Received items of these kinds are thrown away (bounds included).
struct RefusalRow {
    // Several ranges are possible because the kinds a class refuses need not be contiguous. A kind
    // is refused when it falls into at least one of them, and an empty list refuses nothing.
    std::vector<std::pair<int, int>> kinds;
    Classes classes;
};
// The three ShareItem3 rows split the kinds from 1 to 386 between them without overlap: Weapon
// refuses 1-43, 128-155 and 351-386, Shield 44-79 and 190-350, Grass 80-127 and 156-189. Each kind
// in that span is thus refused by one of the three and accepted by the other two; Shield also
// refuses 565 and 566. The same ranges appear in Cases in the network answers test, so a changed
// range needs an edit in both tables and new edge values in the sample lists.
const RefusalRow kRefusalRows[] = {
    {{{1, 79}},
     {"VeyraHackMonsterPlus2020", "VeyraHackShareWeaponShield2020Shield", "VeyraHackShareWeaponShield2020Weapon",
      "VeyraHackShareWeaponShieldShield", "VeyraHackShareWeaponShieldWeapon"}},
    {{{1, 43}, {128, 145}, {146, 155}, {351, 386}}, {"VeyraHackShareItem3Weapon"}},
    {{{44, 79}, {190, 254}, {255, 350}, {565, 566}}, {"VeyraHackShareItem3Shield"}},
    {{{80, 127}, {156, 189}}, {"VeyraHackShareItem3Grass"}},
};
// Both ends of every range above, and kinds next to them or past the table.
constexpr std::uint16_t kRefusalSamples[] = {0,   1,   43,  44,  79,  80,  127, 128, 145, 146, 155, 156,
                                             189, 190, 254, 255, 350, 351, 386, 387, 411, 564, 565, 566,
                                             567, 639, 65535};

using ModeSlot = int (VeyraHack::*)() const;
// One method, the value it must return and the classes that return it. Holding the method as a
// member pointer lets a single table and a single loop cover three different methods of the same
// signature.
struct ModeRow {
    int value;
    // Picks the entry of Expected::modes that the row changes. The method must already have its
    // default there: for a method missing from that list the row would find nothing to overwrite,
    // and its value would go unchecked.
    ModeSlot slot;
    Classes classes;
};
// A class may appear in several rows as long as the methods differ. VeyraHackShareItemVersus does:
// it has send mode 2 and attack mode 5, and keeps -1 for GetTsuboGouseiMode. The row with value 0
// is needed because the default of GetTsuboGouseiMode is -1; for the two network modes, whose
// default is 0, such a row would change nothing.
const ModeRow kModeRows[] = {
    {0, &VeyraHack::GetTsuboGouseiMode, {"VeyraHackChaosSynthesis", "VeyraHackVarietyMix"}},
    {1, &VeyraHack::Network_GetSendItemMode,
     {"VeyraHackShareItem4Scroll", "VeyraHackShareItem4Shield", "VeyraHackShareItem4Staff",
      "VeyraHackShareItem4Weapon"}},
    {2, &VeyraHack::GetTsuboGouseiMode, {"VeyraHackMixTimeAttack", "VeyraHackOomedamaFC", "VeyraHackTen"}},
    {2, &VeyraHack::Network_GetSendItemMode, {"VeyraHackShareItemVersus"}},
    {3, &VeyraHack::GetTsuboGouseiMode, {"VeyraHackChaoticMP", "VeyraHackNightmareMP"}},
    {4, &VeyraHack::Network_GetAttackItemMode, {"VeyraHackAttackItem"}},
    {4, &VeyraHack::GetTsuboGouseiMode,
     {"VeyraHackMonsterPlus2020", "VeyraHackShareWeaponShield2020Shield", "VeyraHackShareWeaponShield2020Weapon"}},
    {5, &VeyraHack::Network_GetAttackItemMode, {"VeyraHackShareItemVersus"}},
    {10, &VeyraHack::GetTsuboGouseiMode, {"VeyraHackKotsushinPlus2"}},
};
// The Shield class of each pair answers with a weapon item, and the Weapon class in the next list
// with a shield item. No class is in both lists, so each of these four has one id set and expects
// 0 for the other. The numbers match those given to Carrying in the network answers test.
const Classes kShareWsWeaponItem15 = {"VeyraHackShareWeaponShield2020Shield", "VeyraHackShareWeaponShieldShield"};
const Classes kShareWsShieldItem72 = {"VeyraHackShareWeaponShield2020Weapon", "VeyraHackShareWeaponShieldWeapon"};

// All the answers checked for one class. The initializers are the base answers, and a class
// without any row is compared with them as they stand. Changing one of them therefore changes the
// expectation for each class that no row overrides in that field. A new answer needs a field here
// with its default, a table, a loop in ExpectedAnswers and a check in the test.
struct Expected {
    std::set<int> switches{7, 8};
    std::uint8_t statusRepairs = 7;
    // Stays empty for a class without a version row, which matches the "" that the base class
    // returns.
    std::string version;
    // Empty by default: a class without a dungeon row must refuse each type the test asks about.
    std::set<int> dungeons;
    SubWindowSize window;
    std::uint16_t sendItem = 411;
    std::uint16_t attackItem = 0;
    std::vector<std::pair<int, int>> refusedKinds;
    // Each method is paired with its default value. The test calls exactly the methods listed
    // here, so this list, and not the rows, decides which modes are checked. -1 and 0 are distinct
    // answers: a class that returns 0 from GetTsuboGouseiMode needs a row of its own.
    std::vector<std::pair<ModeSlot, int>> modes{{&VeyraHack::GetTsuboGouseiMode, -1},
                                                {&VeyraHack::Network_GetSendItemMode, 0},
                                                {&VeyraHack::Network_GetAttackItemMode, 0}};
    std::uint16_t shareWsWeaponItem = 0;
    std::uint16_t shareWsShieldItem = 0;
};

// Turns the tables around, from rows that list classes into one record per class. The first
// mention of a name creates an Expected with the defaults through operator[], and each loop then
// overwrites a single field. As no two loops write the same field, their order doesn't matter.
// VeyraHackChaoticMP, for example, collects switches {7, 8, 11}, version "1.0.9", dungeon type 16,
// window {30, 13} and GetTsuboGouseiMode 3, and keeps 7 for the status repairs and 411 for the
// send item.
std::map<std::string, Expected> ExpectedAnswers() {
    std::map<std::string, Expected> expected;
    for (const SwitchRow& row : kSwitchRows)
        for (std::string_view name : row.classes) expected[std::string(name)].switches = row.on;
    for (std::string_view name : kStatusRepairs5) expected[std::string(name)].statusRepairs = 5;
    // The version is copied from the row's view into a std::string of the record, so the record
    // owns its text.
    for (const VersionRow& row : kVersionRows)
        for (std::string_view name : row.classes) expected[std::string(name)].version = row.version;
    for (const DungeonRow& row : kDungeonRows)
        for (std::string_view name : row.classes) expected[std::string(name)].dungeons = row.types;
    for (const WindowRow& row : kWindowRows)
        for (std::string_view name : row.classes) expected[std::string(name)].window = row.size;
    // Has to write 0 explicitly, because the field starts at 411.
    for (std::string_view name : kNoSendPot) expected[std::string(name)].sendItem = 0;
    for (std::string_view name : kAttackPot410) expected[std::string(name)].attackItem = 410;
    for (const RefusalRow& row : kRefusalRows)
        for (std::string_view name : row.classes) expected[std::string(name)].refusedKinds = row.kinds;
    // A row reaches one entry of the class's mode list, the one whose member pointer equals the
    // row's, and leaves the other two alone. For VeyraHackAttackItem the row with value 4 changes
    // Network_GetAttackItemMode from 0 to 4, while the send mode stays 0 and GetTsuboGouseiMode
    // stays -1. The inner loop binds by reference, as writing to a copy would lose the value.
    for (const ModeRow& row : kModeRows)
        for (std::string_view name : row.classes)
            for (auto& [slot, value] : expected[std::string(name)].modes)
                if (slot == row.slot) value = row.value;
    // These two loops fill the carrier ids. VeyraHackShareWeaponShieldShield ends with weapon item
    // 15 and shield item 0, VeyraHackShareWeaponShieldWeapon with 0 and 72.
    for (std::string_view name : kShareWsWeaponItem15) expected[std::string(name)].shareWsWeaponItem = 15;
    for (std::string_view name : kShareWsShieldItem72) expected[std::string(name)].shareWsShieldItem = 72;
    return expected;
}

// Checks in both directions: each name in the tables must belong to a class of the menu, and each
// class of the menu must answer as its record says. Without the first half, a misspelled name
// would sit in a table and never be compared with anything, since the second half walks the
// classes and not the tables.
TEST(SharedAnswers, EveryMenuClassAnswersTheConfigurationSlotsAsItsRowsSay) {
    // One object per class, even where several menu entries create the same class, as try_emplace
    // keeps the first. The objects come straight from the factories and are not selected, so the
    // answers read below are those of a hack that has not been started through the menu.
    const auto classes = EveryMenuClass();
    const auto expected = ExpectedAnswers();
    // Non-fatal, so a single run reports all the names that have no class, such as those left
    // behind after a class was renamed or removed from the menu.
    for (const auto& [name, answers] : expected) EXPECT_TRUE(classes.contains(name)) << name << " is in no menu entry";

    for (const auto& [name, hack] : classes) {
        // Adds the class name to each failure in the loop body. The checks print just the values,
        // which would not tell which class they came from.
        SCOPED_TRACE(name);
        const auto found = expected.find(name);
        // A class found in no table gets a fresh Expected, so it is still checked in full against
        // the base answers. A hack newly added to the menu is covered in this way without any
        // edit, and fails as soon as one of its answers departs from the defaults.
        const Expected want = found == expected.end() ? Expected{} : found->second;
        std::set<int> switches;
        // Asks one number beyond each end of those the rows use, which are 1 to 13. Collecting the
        // yes answers in a set first means that a failure shows the whole set beside the expected
        // one, not a single number. A switch numbered above 14 would need this bound raised, or
        // its answer would go unnoticed.
        for (int n = 0; n <= 14; ++n)
            if (hack->UseSwitch(static_cast<HackSwitch>(n))) switches.insert(n);
        EXPECT_EQ(switches, want.switches);
        EXPECT_EQ(hack->CheckStatusFlags(), want.statusRepairs);
        // An exact string comparison, so a class whose version changes fails here until its row is
        // updated.
        EXPECT_EQ(hack->GetVersion(), want.version);
        std::set<int> dungeons;
        // Covers each type from 0 to 40, well past the highest one in the rows, 33. For
        // VeyraHackHimitsuNoHanazono the set must come out as {13, 14, 16}: the gap at 15 is
        // checked just like the values around it.
        for (int type = 0; type <= 40; ++type)
            if (hack->CanPlayDungeon(static_cast<std::uint8_t>(type))) dungeons.insert(type);
        EXPECT_EQ(dungeons, want.dungeons);
        // The largest value a std::uint8_t can hold, far outside the loop above. A class that
        // answered yes to anything above some limit would pass the loop's upper end unnoticed if
        // that limit were over 40, and would be caught here.
        EXPECT_FALSE(hack->CanPlayDungeon(255));
        EXPECT_EQ(hack->GetSubWindowSize(), want.window);
        EXPECT_EQ(hack->Network_GetSendItemId(), want.sendItem);
        EXPECT_EQ(hack->Network_GetAttackItemId(), want.attackItem);
        // The raw pointer is needed because std::unique_ptr has no ->* operator, and the outer
        // parentheses because a call binds more tightly than ->*. If the method is virtual,
        // calling it through a member pointer still reaches the override of the object's own
        // class.
        for (const auto& [slot, value] : want.modes) EXPECT_EQ((hack.get()->*slot)(), value);
        EXPECT_EQ(hack->Network_GetShareWsWeaponItemId(), want.shareWsWeaponItem);
        EXPECT_EQ(hack->Network_GetShareWsShieldItemId(), want.shareWsShieldItem);
        const auto removes = hack->Network_IsRemoveItem();
        // Fatal, unlike the checks around it, because the callable is used right below and must
        // not be empty. A failure ends the whole test, so the classes that follow in the map are
        // not checked in that run.
        ASSERT_TRUE(removes);
        for (const std::uint16_t kind : kRefusalSamples) {
            // For VeyraHackShareItem3Weapon, kind 145 lies outside {1, 43} but inside {128, 145},
            // so it must be refused, while 156 lies in none of the four ranges and must be kept.
            // For a class with no ranges any_of returns false, so each sample must be kept.
            const bool refused = std::ranges::any_of(
                want.refusedKinds, [kind](const std::pair<int, int>& range) {
                    // The std::uint16_t kind is promoted to int before the comparison, so the
                    // sample 65535 stays a large positive number and doesn't fall into a range by
                    // turning negative.
                    return kind >= range.first && kind <= range.second;
                });
            EXPECT_EQ(removes(kind), refused) << kind;
        }
    }
}

// Asks the base class directly, without the menu, so it still pins down these answers if each
// class of the menu should come to have a row. The values repeat the defaults of Expected and have
// to be changed together with them.
TEST(SharedAnswers, ClassesInNoRowKeepTheBaseAnswers) {
    const VeyraHackNormalHackBase normal;
    EXPECT_EQ(normal.Network_GetSendItemId(), 411);
    EXPECT_EQ(normal.GetVersion(), "");
    // Type 16 is a telling choice because many rows allow it: the base class must refuse it, so a
    // hack can be played there only if its class says so itself.
    EXPECT_FALSE(normal.CanPlayDungeon(16));
    // The one switch checked by name; the table test asks for switches by number.
    EXPECT_TRUE(normal.UseSwitch(HackSwitch::kReseedEachFloor));
    EXPECT_EQ(normal.GetSubWindowSize(), SubWindowSize{});
}

}  // namespace
