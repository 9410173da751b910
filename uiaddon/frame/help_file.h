#pragma once

// The add-on's help file: the module's own file name with its last path
// component replaced by string 700.
const char16_t* HelpFilePath();
