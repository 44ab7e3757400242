// Compiles the precompiled Qt headers that every test program of one area reuses.
