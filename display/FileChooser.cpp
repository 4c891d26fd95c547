// The file chooser's paths read and set by their bytes.
#include "display/FileChooser.h"

#include <gtk/gtk.h>

#include <wx/filedlg.h>

std::vector<std::string> ChooseFiles(const FileChoice &choice) {
  // Shown in the chooser as the file system's encoding spells it, which the chooser spells back.
  const wxString offered(choice.offeredName.c_str(), *wxConvFileName);
  long style = choice.saving ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
  if (choice.several)
    style |= wxFD_MULTIPLE;
  wxFileDialog dialog(choice.parent, choice.message, wxEmptyString, offered, choice.wildcard,
                      style);
  GtkFileChooser *chooser = GTK_FILE_CHOOSER(dialog.GetHandle());
  if (!choice.directory.empty())
    gtk_file_chooser_set_current_folder(chooser, choice.directory.c_str());
  // The library adds the first listed extension to the name offered, and the chooser then selects
  // the name without it, so a name typed over the selection kept that extension ("game.html.htm").
  // Offered again, the name stands alone and is selected whole.
  if (!offered.empty())
    dialog.SetFilename(offered);
  std::vector<std::string> paths;
  if (dialog.ShowModal() != wxID_OK)
    return paths;
  GSList *names = gtk_file_chooser_get_filenames(chooser);
  for (GSList *name = names; name != nullptr; name = name->next) {
    paths.emplace_back(static_cast<const char *>(name->data));
    g_free(name->data);
  }
  g_slist_free(names);
  return paths;
}

wxString FileFilter(const wxString &label, const wxString &extension) {
  const wxString lower = "*." + extension;
  return label + " (" + lower + ")|" + lower + ";*." + extension.Upper();
}
