// Escaping of exported page texts for HTML and for JavaScript string literals.
#include "HtmlText.h"

// One pass; every other byte, UTF-8 included, is copied as it is.
std::string html_escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

std::string html_in_js_string(std::string_view text) {
  // HTML comes first, so quotes are already entities, and the literal then needs only backslashes,
  // line ends and the separators escaped.
  const std::string html = html_escaped(text);
  std::string escaped;
  escaped.reserve(html.size());
  for (std::size_t i = 0; i < html.size(); ++i) {
    const char c = html[i];
    // U+2028 and U+2029 in UTF-8: E2 80 A8 and E2 80 A9.
    if (c == '\xE2' && i + 2 < html.size() && html[i + 1] == '\x80' &&
        (html[i + 2] == '\xA8' || html[i + 2] == '\xA9')) {
      // The three bytes become one escape; i += 2 together with the loop's ++i steps past them.
      escaped += html[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
      i += 2;
      continue;
    }
    switch (c) {
      // Backslashes are doubled, so the backslashes the page text already holds survive the
      // literal.
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}
