# cmake -DRENDERED=FOLDER -DCOMMITTED=FOLDER -P UpdateGallery.cmake
# The committed pictures become exactly the rendered ones: a picture no longer
# rendered is removed, a new one is added.
file(GLOB rendered ${RENDERED}/*.png)
if(NOT rendered)
  message(FATAL_ERROR "no pictures in ${RENDERED}")
endif()
file(GLOB committed ${COMMITTED}/*.png)
if(committed)
  file(REMOVE ${committed})
endif()
file(COPY ${rendered} DESTINATION ${COMMITTED})
list(LENGTH rendered count)
message(STATUS "${count} pictures copied into ${COMMITTED}")
