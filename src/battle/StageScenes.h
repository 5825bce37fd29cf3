/*
 * Gives each of the fifteen stages a scene type of its own, although they differ only in the row
 * number that they hand to FieldScene, where all their behaviour comes from.
 */
#pragma once

#include "battle/FieldScene.h"

namespace tolvane {

/// The battle of one row of the stage table.
template <int row>
struct StageScene : FieldScene {
  // Code that has only the type can read the row here without building a scene.
  static constexpr int stageIndex = row;

  explicit StageScene(Main& owner) : FieldScene(owner, row) {}
};

// clang-format off
struct FirstFieldScene    final : StageScene<0>  { using StageScene::StageScene; };
// Rows count from 0, so the second scene holds row 1. Inside each struct, StageScene names its own
// base with the row filled in, so the inherited constructor needs no number.
struct SecondFieldScene   final : StageScene<1>  { using StageScene::StageScene; };
struct ThirdFieldScene    final : StageScene<2>  { using StageScene::StageScene; };
struct FourthFieldScene   final : StageScene<3>  { using StageScene::StageScene; };
struct FifthFieldScene    final : StageScene<4>  { using StageScene::StageScene; };
struct SixthFieldScene    final : StageScene<5>  { using StageScene::StageScene; };
struct SeventhFieldScene  final : StageScene<6>  { using StageScene::StageScene; };
struct EighthFieldScene   final : StageScene<7>  { using StageScene::StageScene; };
struct NineFieldScene     final : StageScene<8>  { using StageScene::StageScene; };
struct TenFieldScene      final : StageScene<9>  { using StageScene::StageScene; };
struct ElevenFieldScene   final : StageScene<10> { using StageScene::StageScene; };
struct TwelveFieldScene   final : StageScene<11> { using StageScene::StageScene; };
struct ThirteenFieldScene final : StageScene<12> { using StageScene::StageScene; };
struct FourteenFieldScene final : StageScene<13> { using StageScene::StageScene; };
struct FifteenFieldScene  final : StageScene<14> { using StageScene::StageScene; };
// clang-format on

}  // namespace tolvane
