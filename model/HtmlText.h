// Texts made safe for the places an exported HTML page puts them.
#pragma once

#include <string>
#include <string_view>

// The text as HTML character data or attribute value: & < > " ' become entities.
std::string html_escaped(std::string_view text);

// The text inside a JavaScript string literal between double quotes whose value the page writes
// into itself as HTML: escaped for HTML first, then for the literal (backslash, quotes, line ends,
// and the two Unicode line separators that end a literal).
std::string html_in_js_string(std::string_view text);
