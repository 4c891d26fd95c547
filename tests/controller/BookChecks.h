// What the tests check a book for: values that no position can have, and what a learning left.
#pragma once

#include <string>
#include <vector>

#include "book/book_nodes.h"

// Why the node's values are impossible, or an empty string.
std::string NodeFault(const BookNode &node);

// "node N: fault" for every faulty node of the book in memory.
std::vector<std::string> BookFaults();

// The book in memory, node by node.
std::vector<BookNode> BookNodes();

// The nodes whose values, alternative or marks differ between the two books, as "node N"; the
// marks of a walk's visits are no difference.
std::vector<std::string> DifferentNodes(const std::vector<BookNode> &first, const std::vector<BookNode> &second);
