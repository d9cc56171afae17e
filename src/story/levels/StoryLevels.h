#pragma once
// The story's level classes and their connection to the single-player server.

// Registers the fifteen level classes with the component registry (the level maps name them), once,
// and the eight travel encounters with the UI elements made by name (the travel window makes them).
void registerStoryLevels();
// A story battle's opponent and pack go to the single-player server, and the client socket connects
// to it on the loopback address (the story's services).
void connectStoryToServer();
