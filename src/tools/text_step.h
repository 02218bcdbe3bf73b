#pragma once

// What a tool's canvas click leaves to the text step that may follow it in
// the same click: stamping a pending text, or starting one with the Text tool.
enum class TextStep {
    Skip, // the click is done with; a pending text keeps waiting
    Run,  // the click goes on to the text step
};
