// Compiles the precompiled Qt headers that every view target reuses.
