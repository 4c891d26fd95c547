// Book checks of the controller's tests.
#include "BookChecks.h"

// The check runs on a copy because forget_impossible_values changes the node it is given. The
// message reports the original values.
std::string NodeFault(const BookNode &node) {
  BookNode copy = node;
  // A false result means no value of the node was impossible, so no fault is reported.
  if (!forget_impossible_values(copy))
    return "";
  return std::to_string(node.black_value) + "/" + std::to_string(node.white_value) + " alternative " +
         std::to_string(node.alt_score);
}

std::vector<std::string> BookFaults() {
  std::vector<std::string> faults;
  for (int i = 0; i < book.book_size; i++) {
    const std::string fault = NodeFault(book.node[i]);
    if (!fault.empty())
      faults.push_back("node " + std::to_string(i) + ": " + fault);
  }
  return faults;
}

// Only the first book_size entries of book.node belong to the book.
std::vector<BookNode> BookNodes() { return {book.node.begin(), book.node.begin() + book.book_size}; }

std::vector<std::string> DifferentNodes(const std::vector<BookNode> &first, const std::vector<BookNode> &second) {
  std::vector<std::string> different;
  for (std::size_t i = 0; i < std::max(first.size(), second.size()); i++) {
    // An index present in only one of the two books counts as different. OR-ing NODE_UNVISITED
    // into both flags keeps that bit alone from ever making a difference.
    const bool same = i < first.size() && i < second.size() && first[i].hash_val1 == second[i].hash_val1 &&
                      first[i].black_value == second[i].black_value && first[i].white_value == second[i].white_value &&
                      first[i].alt_move == second[i].alt_move && first[i].alt_score == second[i].alt_score &&
                      (first[i].flags | NODE_UNVISITED) == (second[i].flags | NODE_UNVISITED);
    if (!same)
      different.push_back("node " + std::to_string(i));
  }
  return different;
}
