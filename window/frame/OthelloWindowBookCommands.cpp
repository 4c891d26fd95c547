// The Book Learning menu: learning the current game into the opening book and negamaxing the
// book, each under a wait box, and the learning parameters.
#include "window/frame/OthelloWindow.h"

#include "model/OthelloProgram.h"
#include "window/dialogs/LearnLevelDialog.h"
#include "window/frame/NoticeBox.h"

void OthelloWindow::BindBookCommands() {
  commands.Add(ID_LEARN_GAME, &OthelloWindow::OnLearnGame);
  commands.Add(ID_NEGAMAX_BOOK, &OthelloWindow::OnNegamaxBook);
  commands.Add(ID_LEARNING_PARAMETERS, &OthelloWindow::OnSetLearningParameters);
}

void OthelloWindow::OnLearnGame(wxCommandEvent &) {
  WorkOnBook(BookTask::Learn, &OthelloProgram::LearnCurrentGame);
}

void OthelloWindow::OnNegamaxBook(wxCommandEvent &) {
  WorkOnBook(BookTask::Negamax, &OthelloProgram::NegamaxBook);
}

void OthelloWindow::WorkOnBook(BookTask task, void (OthelloProgram::*operation)()) {
  if (!controller->MayWorkOnBook())
    return;
  // The readiness before anything is drawn; the update rules keep out every command that may not
  // run beside the book's searches, since the adapter tells that the book is worked on.
  const InterfaceStatus before = shownReadiness;
  SetReadiness(BOOK_WORKING);
  {
    const WaitBoxTexts texts = WaitBoxOf(task, *currentLanguage);
    NoticeBox box(this, texts.title, texts.text);
    box.Paint();
    (controller->*operation)();
  }
  // A setting changed meanwhile may have shown the position again, with its own readiness.
  if (shownReadiness == BOOK_WORKING)
    SetReadiness(before);
}

void OthelloWindow::OnSetLearningParameters(wxCommandEvent &) {
  LearnLevelDialog dialog(this, *currentLanguage, &options.deviationLevel, &options.exactCorrection,
                          &options.wldCorrection);
  if (dialog.ShowModal() != wxID_OK)
    return;
  SetLearningParametersAction();
}
