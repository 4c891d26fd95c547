// The whole training run of the evaluation coefficients: self-play games, positions from the
// Thor games and the self-play games, exact labels near the end of the game, then stage by
// stage from the end backwards: search labels with the stages already fitted, and the fit.
// Every step keeps its results in the work directory and is skipped when they are there.
#pragma once

#include <string>
#include <vector>

#include "self_play.h"
#include "stage_fit.h"

struct TrainingOptions {
  std::string work_directory;
  std::string thor_directory;
  std::string self_play_coefficients;  // the coefficient file of the engine that plays itself
  int workers = 8;                     // labelling and self-play processes
  int self_play_games = 60000;
  SelfPlayOptions self_play;
  int heldout_every = 50;  // every so many Thor games are kept out of the training
  int exact_empties = 16;  // positions with at most this many empty squares are solved
  int label_depth = 4;     // the search depth of the other labels
  // Training positions labelled and fitted per ply, an even sample of the distinct ones; the
  // held-out positions are all kept.
  int positions_per_ply = 1000000;
  int hash_bits = 18;  // the labelling engines' tables
  // A stage is fitted to the positions of its own two plies and of so many plies on each side;
  // at most label_depth - 2, so that the searches that label the earlier plies only evaluate
  // stages already fitted.
  int stage_window = 2;
  // The weights of the squared table values tried for every stage; the one whose fit predicts
  // the held-out positions of the stage best is kept.
  std::vector<double> regularisations = {4.0, 12.0};
  // The held-out error of a stage stops improving long before the normal equations are solved
  // to their tolerance: a hundred iterations do as well as a thousand.
  FitOptions fit = {.max_iterations = 100};
};

// Runs every step that is not done yet and writes the trained file into the work directory
// (TrainingStore::result). False with a message when a step fails.
bool train_coefficients(const TrainingOptions &options, std::string &error);
