// The renderer of the textures and glyphs shipped in the source tree.
#include "support/display/ShippedRenderer.h"

#include <cstdlib>
#include <stdexcept>

#include "display/BoardDisplayServices.h"
#include "display/renderer/Renderer.h"
#include "model/ProgramGlobals.h"
#include "texts/English.h"

ShippedRenderer::ShippedRenderer() : previous(theRenderer) {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  if (source == nullptr)
    throw std::runtime_error("GVORNA_SOURCE_DIR must name the source tree");
  // The renderer reads from the home directory, which the tests may point elsewhere.
  const wxString home = globalHomeDirectory;
  globalHomeDirectory = wxString::FromUTF8(source) + "/data";
  const English english;
  renderer = std::make_unique<Renderer>(&english);
  globalHomeDirectory = home;
  theRenderer = renderer.get();
  previousServices = SetDisplayServices(BoardDisplayServices());
}

ShippedRenderer::~ShippedRenderer() {
  SetDisplayServices(previousServices);
  theRenderer = previous;
}
