// The system's own windows on the screen: message boxes, the file dialogs
// and the help window.
#pragma once
#include <optional>
#include <string>

#include <QWidget>

#include "plat/agent.h"
#include "plat/file_dialog.h"

namespace screen {

// The button the person chose; closing the box gives what Escape gives.
int RunMessageBox(const plat::MessageBoxRecord& box, QWidget* owner);

// The chosen path; nullopt for Avbryt.
std::optional<std::u16string> RunFileDialog(const plat::FileDialogRequest& request, QWidget* owner);

// Keeps the windows of the toolkit above their owner's view.
void PlaceOver(QWidget* window, QWidget* owner);

}  // namespace screen
