// The display the controller talks to while no main window is registered: it shows nothing.
#pragma once

#include "DisplayInterface.h"

// Stands in before the main window registers and after it has closed, so that nothing the
// controller does can reach a window that does not exist. Also a base for displays that show
// only part of what the controller sends.
class DetachedDisplay : public DisplayInterface {
 public:
  const Language *GetLanguage() const override { return nullptr; }
  void SetTitle(const char *) override {}
  void SetReadiness(InterfaceStatus) override {}
  void UpdateWindow(OthelloGame &, bool) override {}
  void ClearStatusBar() override {}
  void UpdateClocks(OthelloClock &) override {}
  void UpdateComputerStats(ComputerStats &) override {}
  void UpdatePrincipalVariation(const char *) override {}
  void UpdateCurrentScore(const char *) override {}
  void UpdateComputerEvaluations(OthelloMove &) override {}
  void InitGame(OthelloGame &) override {}
  void InitPractice(OthelloGame &) override {}
  void InitReplay(OthelloGame &) override {}
  void InitAnalysis(OthelloGame &) override {}
  void InitSelfPlay(OthelloGame &) override {}
  void InitSetup(OthelloGame &) override {}
  void GetPlayerMove(OthelloGame &, int, int) override {}
  void AskForPass() override {}
  void AskForStart() override {}
  void ShowStartButton(bool) override {}
  void ShowPassButton(bool) override {}
  void ShowEvaluationList(OthelloMoveList &) override {}
  void AnnounceGameOver(OthelloGame &, PlayerType, PlayerType) override {}
  void SleepingAction() override {}
  void ClearAnalysis() override {}
  void UpdateAnalysis(OthelloGame &, int) override {}
  void UpdateInfoPanelAnalysisInfo(const char *, const char *, const char *,
                                   const char *) override {}
  void ClearInfoPanelAnalysisInfo() override {}
  void RequestClose() override {}
};
