//# allFunctionsCalledOnLoad
// The line above asks the browser to compile every function of this loader
// while it downloads, off the page's thread: the start calls most of them at
// once, and compiling each on its first call held up the first frame.
