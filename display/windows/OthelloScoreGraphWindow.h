// The score graph window: the score after every move of the game, from Black's point of view,
// drawn against the move number, with buttons that save the graph as a PNG picture or an EPS file.
// Its texts stay in the language of the main window when it was made.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "display/windows/CloseGuard.h"
#include "display/windows/ScoreGraph.h"

class Language;
class OthelloGame;
class OthelloScoreGraphWindow;
class RgbPicture;
class ScoreGraphOwner;

// The graph itself: its points, and a picture of them as large as the panel, its border included,
// made again whenever the points or the size change.
class ScoreGraphPanel : public wxPanel {
 public:
  ScoreGraphPanel(OthelloScoreGraphWindow *parent, const wxPoint &position, const wxSize &size);

  ScoreGraphPoints &Points() { return points; }
  const ScoreGraphPoints &Points() const { return points; }

  // Draws the picture of the points anew and shows it at once.
  void UpdateImage();
  // The graph as a picture of the given size: labels, axes, dots and segments.
  RgbPicture RenderGraph(int width, int height) const;
  // The size of the pictures saved: the panel's, its border included, or a default one while it
  // has none.
  wxSize GetPictureSize() const;

  // The graph at the picture size; true when the whole file was written.
  bool SaveAsPng(const char *path) const;
  // The graph as an EPS file `size` points wide; true when the whole file was written.
  bool SaveAsEps(const char *path, double size) const;

 private:
  void OnPaint(wxPaintEvent &event);

  ScoreGraphPoints points;
  wxBitmap image;
};

class OthelloScoreGraphWindow : public wxFrame {
 public:
  // The questions the save buttons ask; the file chooser and the number entry by default, other
  // answers in the tests. A path question answers the path's bytes, empty for Cancel; a size
  // question, offered its first answer and its range, a size in the range or -1 for Cancel.
  struct SaveQuestions {
    std::function<std::string(const wxString &message, const wxString &wildcard)> path;
    std::function<long(long first, long smallest, long largest)> size;
  };

  // A frame of the parent, not yet shown, with no score known.
  OthelloScoreGraphWindow(wxWindow *parent, ScoreGraphOwner *owner);

  // Takes the scores of moves first to last (counted from 1) from the game and shows the graph.
  void UpdateWindow(const OthelloGame &game, int first, int last);
  // Forgets every score and shows the empty graph.
  void ClearWindow();

  ScoreGraphPanel *GetPanel() const { return panel; }
  void SetSaveQuestions(SaveQuestions questions_) { questions = std::move(questions_); }

 private:
  void CreateControls();
  SaveQuestions DefaultQuestions() const;
  // The file chosen, as bytes, exactly as chosen; the chooser lists the files of the extension
  // given. Nothing when cancelled.
  std::optional<std::string> AskPath(int messageSlot, const wxString &extension);

  void OnCloseWindow(wxCloseEvent &event);
  void OnSaveGraphPng(wxCommandEvent &event);
  void OnSaveGraphEps(wxCommandEvent &event);

  ScoreGraphOwner *owner;
  const Language *language;
  ScoreGraphPanel *panel = nullptr;
  SaveQuestions questions;
  CloseGuard closeGuard{this};
};
