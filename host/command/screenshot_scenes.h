// The pictures of the dialogs a person meets most, with realistic content:
// a fax job whose recipients come from typing and from a phonebook with
// entries and a group (the recipient dialog, the phonebook's selection form,
// the fax prompt with delayed sending filled in), and the phonebook's
// management form with the group's dialog. They are taken while a user of
// the host's own drives the real dialogs, on a copy of the phonebook in a
// Windows directory of their own, so that nothing of the user's changes.
#pragma once
#include <string>
#include <vector>

#include "driver/addon_library.h"

struct SceneInputs {
  std::string phonebook;    // a phonebook with entries and the group named below
  std::string group;        // the group chosen for the fax job
  std::string document;     // what the fax job prints
  std::string renderAddOn;  // plovrd.so
};

// Each picture that could not be taken, by its path or what went wrong, is
// added to `failed`.
void PhotographScenes(const std::string& directory, const AddOnLibrary& ui, const SceneInputs& inputs,
                      std::vector<std::string>& failed);
