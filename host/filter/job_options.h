// What the scheduler tells a filter about a job: the options string of its
// command line and the defaults of the queue's printer description.
#pragma once
#include <map>
#include <string>

using OptionMap = std::map<std::string, std::string>;

// "name=value name2='a b' {..}" as the scheduler writes it: values quoted
// with ' or " (backslash escapes), braces kept whole; a bare name is "true",
// "noname" is name=false.
OptionMap ParseJobOptions(const std::string& text);

// The "*DefaultKEYWORD: choice" lines of a printer description; an empty
// map when the file cannot be read.
OptionMap ReadDescriptionDefaults(const std::string& path);
