// The stand-in main window of the side windows' window tests: a shown frame with a board panel,
// and an owner that records what the side windows report.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "display/board/BoardPanelOwner.h"
#include "display/windows/AnalysisPanelOwner.h"
#include "display/windows/ScoreGraphOwner.h"
#include "display/windows/ThorPanelOwner.h"
#include "support/display/ShippedRenderer.h"
#include "texts/English.h"

class OthelloBoardPanel;

class RecordingOwner : public AnalysisPanelOwner,
                       public ScoreGraphOwner,
                       public ThorPanelOwner,
                       public BoardPanelOwner {
 public:
  // The main window's language: English unless a test switches it.
  const Language *GetLanguage() const override { return language; }
  void SleepingAction() override;
  void AnalysisFrameClosed() override { ++analysisClosed; }
  void ScoreGraphFrameClosed() override { ++graphClosed; }
  void ThorFrameClosed() override { ++thorClosed; }
  void ImportThorGame(const char *moves) override;
  void LeftButtonPressedOnSquare(SquareType) override {}
  void RightButtonPressedOnSquare(SquareType) override {}
  void RightButtonReleasedOnSquare(SquareType) override {}

  English english;
  const Language *language = &english;
  int analysisClosed = 0;
  int graphClosed = 0;
  int thorClosed = 0;
  std::vector<std::string> imports;
  // Runs inside ImportThorGame, as the main window's import would.
  std::function<void()> onImport;
};

class SideWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Shows a side window and waits until it is on the screen.
  static void ShowWindow(wxWindow *window);

  ShippedRenderer renderer;
  RecordingOwner owner;
  wxFrame *mainWindow = nullptr;
  OthelloBoardPanel *boardPanel = nullptr;
};
