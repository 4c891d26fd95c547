// The score graph window and the panel that draws the graph.
#include "display/windows/OthelloScoreGraphWindow.h"

#include <vector>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/numdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "display/AutomationReport.h"
#include "display/FileChooser.h"
#include "display/panels/AppIcon.h"
#include "display/panels/Font.h"
#include "display/pictures/PictureFile.h"
#include "display/renderer/RgbPicture.h"
#include "display/windows/ScoreGraphDrawing.h"
#include "display/windows/ScoreGraphEps.h"
#include "display/windows/ScoreGraphOwner.h"
#include "display/windows/WindowIds.h"
#include "model/ErrorReport.h"
#include "texts/Language.h"
#include "texts/TextSlot.h"

namespace {

// Pixels at standard DPI: given unscaled to the frame constructor, then applied through FromDIP
// once the controls are laid out.
const wxSize FRAME_SIZE(640, 440);
// The space around the graph, each button and the button row, scaled by FromDIP.
constexpr int BORDER = 15;
// The size question's first answer, in points.
constexpr long FIRST_EPS_SIZE = 288;

// The labels' size: a value label such as "-20" ends 35 pixels from the picture's left edge and
// must begin inside it.
constexpr int LABEL_FONT_SIZE = 9;

wxFont LabelFont() {
  return Font(LABEL_FONT_SIZE, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
}

// Where a label of the given extent is drawn.
wxPoint LabelCorner(const GraphLabel &label, wxSize extent) {
  // A right-middle label ends at x and is centred on y: a 20 by 12 extent at (35, 100) is drawn
  // from (15, 94). Any other label is centred on x with its top at y.
  if (label.anchor == GraphLabel::RIGHT_MIDDLE)
    return wxPoint(label.x - extent.x, label.y - extent.y / 2);
  return wxPoint(label.x - extent.x / 2, label.y);
}

}  // namespace

ScoreGraphPanel::ScoreGraphPanel(OthelloScoreGraphWindow *parent, const wxPoint &position,
                                 const wxSize &size)
    : wxPanel(parent, wxID_ANY, position, size, wxBORDER_SIMPLE | wxFULL_REPAINT_ON_RESIZE) {
  // The paint handler clears the whole panel itself, so the system's own erase is turned off;
  // wxAutoBufferedPaintDC needs this style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &ScoreGraphPanel::OnPaint, this);
}

// The labels are drawn first on a white 24-bit bitmap, and DrawScoreGraph then paints the graph
// over that picture, so where the two overlap the graph covers the labels.
RgbPicture ScoreGraphPanel::RenderGraph(int width, int height) const {
  if (width <= 0 || height <= 0)
    return RgbPicture();
  // The labels and the drawing use this one geometry, so that the labels line up with the axes and
  // dots.
  const GraphGeometry geometry(width, height, CalculateScales(points));
  // The labels are text, drawn by the window system; everything else is drawn pixel by pixel.
  wxBitmap labels(width, height, 24);
  {
    // The scope releases the bitmap from the memory DC before ConvertToImage reads it.
    wxMemoryDC dc(labels);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(LabelFont());
    dc.SetTextForeground(*wxBLACK);
    for (const GraphLabel &label : GraphLabels(geometry)) {
      const wxString text(label.text);
      // The extent is measured with the label font set above, so the corner suits the text as it
      // is drawn.
      dc.DrawText(text, LabelCorner(label, dc.GetTextExtent(text)));
    }
  }
  RgbPicture picture = RgbPicture::FromImage(labels.ConvertToImage());
  DrawScoreGraph(picture, points, geometry);
  return picture;
}

wxSize ScoreGraphPanel::GetPictureSize() const {
  // A panel of no size would give a picture that cannot be saved, and an EPS scale divided by 0.
  const wxSize size = GetSize();
  if (size.x <= 0 || size.y <= 0)
    return wxSize(GraphGeometry::DEFAULT_WIDTH, GraphGeometry::DEFAULT_HEIGHT);
  return size;
}

// Nothing happens while the panel has no size; OnPaint renders the picture once the panel gets
// one. Refresh(false) skips the erase, and Update paints at once.
void ScoreGraphPanel::UpdateImage() {
  const wxSize size = GetSize();
  if (size.x <= 0 || size.y <= 0)
    return;
  image = wxBitmap(RenderGraph(size.x, size.y).ToImage());
  Refresh(false);
  Update();
}

void ScoreGraphPanel::OnPaint(wxPaintEvent &) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // The picture is as large as the panel, its border included, which hides the picture's last
  // pixels to the right and below: only margin lies there.
  const wxSize size = GetSize();
  if (size.x <= 0 || size.y <= 0)
    return;
  // A resize since the last picture: the graph is drawn for the new size.
  if (!image.IsOk() || image.GetSize() != size)
    image = wxBitmap(RenderGraph(size.x, size.y).ToImage());
  dc.DrawBitmap(image, 0, 0);
  ReportPainted(this);
}

// Renders anew at the picture size instead of using the cached bitmap, so a saved PNG does not
// depend on the panel having been painted.
bool ScoreGraphPanel::SaveAsPng(const char *path) const {
  const wxSize size = GetPictureSize();
  return SavePng(RenderGraph(size.x, size.y), path);
}

bool ScoreGraphPanel::SaveAsEps(const char *path, double size) const {
  const wxSize picture = GetPictureSize();
  // The EPS is written from the points themselves; the picture size sets its proportions, and
  // `size` its width in points.
  return SaveScoreGraphEps(points, picture.x, picture.y, size, path);
}

OthelloScoreGraphWindow::OthelloScoreGraphWindow(wxWindow *parent, ScoreGraphOwner *owner_)
    : wxFrame(parent, ID_SCORE_GRAPH_FRAME,
              "Gvorna: " + owner_->GetLanguage()->Text(TXT_SCORE_GRAPH), wxDefaultPosition,
              FRAME_SIZE),
      owner(owner_),
      language(owner_->GetLanguage()),
      questions(DefaultQuestions()) {
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
  SetAppIcon(this);
  // The controls are made before the size is set, because the sizer's SetSizeHints fits the frame
  // to them.
  CreateControls();
  SetSize(FromDIP(FRAME_SIZE));
  Bind(wxEVT_CLOSE_WINDOW, &OthelloScoreGraphWindow::OnCloseWindow, this);
  Bind(wxEVT_BUTTON, &OthelloScoreGraphWindow::OnSaveGraphPng, this, ID_SAVE_GRAPH_PNG);
  Bind(wxEVT_BUTTON, &OthelloScoreGraphWindow::OnSaveGraphEps, this, ID_SAVE_GRAPH_EPS);
}

void OthelloScoreGraphWindow::CreateControls() {
  panel = new ScoreGraphPanel(this, wxDefaultPosition, wxDefaultSize);
  auto *png = new wxButton(this, ID_SAVE_GRAPH_PNG, language->Text(TXT_SAVE_AS_PNG));
  auto *eps = new wxButton(this, ID_SAVE_GRAPH_EPS, language->Text(TXT_SAVE_AS_EPS));
  const wxSizerFlags around = wxSizerFlags().Border(wxALL, FromDIP(BORDER));
  auto *buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(png, wxSizerFlags(around).Centre());
  buttons->Add(eps, wxSizerFlags(around).Centre());
  auto *column = new wxBoxSizer(wxVERTICAL);
  column->Add(panel, wxSizerFlags(around).Proportion(1).Expand());
  column->Add(buttons, around);
  SetAutoLayout(true);
  SetSizer(column);
  column->SetSizeHints(this);
}

OthelloScoreGraphWindow::SaveQuestions OthelloScoreGraphWindow::DefaultQuestions() const {
  SaveQuestions asked;
  // No start folder: the chooser starts in its own.
  asked.path = [](const wxString &message, const wxString &wildcard) {
    const std::vector<std::string> paths =
        ChooseFiles({.message = message, .wildcard = wildcard, .saving = true});
    return paths.empty() ? std::string() : paths.front();
  };
  // Captures this for the language, so the question is only usable while the window lives;
  // wxGetNumberFromUser gives -1 on Cancel.
  asked.size = [this](long first, long smallest, long largest) {
    return wxGetNumberFromUser(language->Text(TXT_SIZE_IN_POINTS), wxEmptyString,
                               "Gvorna: " + language->Text(TXT_CHOOSE_SIZE), first, smallest,
                               largest, nullptr);
  };
  return asked;
}

void OthelloScoreGraphWindow::UpdateWindow(const OthelloGame &game, int first, int last) {
  // The points are replaced first, then the picture is made again and shown at once.
  panel->Points().SetFromGame(game, first, last);
  panel->UpdateImage();
}

void OthelloScoreGraphWindow::ClearWindow() {
  panel->Points().ClearAll();
  panel->UpdateImage();
}

std::optional<std::string> OthelloScoreGraphWindow::AskPath(int messageSlot,
                                                            const wxString &extension) {
  const wxString wildcard = FileFilter("Gvorna " + language->Text(TXT_GRAPH_EXPORT), extension);
  std::string path = questions.path(language->Text(messageSlot), wildcard);
  if (path.empty())
    return std::nullopt;
  return path;
}

// The Use lasts through the modal dialogs, which run their own event loop: a close arriving there
// only hides the window, so the panel and the questions stay valid until this handler returns.
void OthelloScoreGraphWindow::OnSaveGraphPng(wxCommandEvent &) {
  const CloseGuard::Use use(closeGuard);
  const std::optional<std::string> path = AskPath(TXT_SAVE_GRAPH_PNG, "png");
  // A cancelled path saves nothing; a file that could not be written is reported with the chosen
  // path.
  if (path && !panel->SaveAsPng(path->c_str()))
    warn_about_file(TXT_CANNOT_OPEN_FOR_WRITING, path->c_str());
}

void OthelloScoreGraphWindow::OnSaveGraphEps(wxCommandEvent &) {
  const CloseGuard::Use use(closeGuard);
  const std::optional<std::string> path = AskPath(TXT_SAVE_GRAPH_EPS, "eps");
  if (!path)
    return;
  // The size is asked only after a path was chosen, with the range SMALLEST_GRAPH_POINTS to
  // LARGEST_GRAPH_POINTS; a negative answer is Cancel.
  const long size = questions.size(FIRST_EPS_SIZE, SMALLEST_GRAPH_POINTS, LARGEST_GRAPH_POINTS);
  if (size < 0)
    return;
  if (!panel->SaveAsEps(path->c_str(), size))
    warn_about_file(TXT_CANNOT_OPEN_FOR_WRITING, path->c_str());
}

// A repeated close returns here; the owner forgets the window before it is hidden and destroyed.
void OthelloScoreGraphWindow::OnCloseWindow(wxCloseEvent &) {
  if (!closeGuard.BeginClose())
    return;
  owner->ScoreGraphFrameClosed();
  closeGuard.Close();
}
