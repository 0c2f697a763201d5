// The precompiled headers of the test programs are built with this empty source.
