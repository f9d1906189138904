-- Every account that may open a database works in it: a local file is
-- opened as its owner, a server user configured for the database gets its
-- rights from these grants. Runs last, over every object made before it.
set term ^ ;
execute block as
  declare variable N varchar(63);
begin
  for select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant all on "' || N || '" to public';
  for select trim(RDB$PROCEDURE_NAME) from RDB$PROCEDURES
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on procedure "' || N || '" to public';
  for select trim(RDB$FUNCTION_NAME) from RDB$FUNCTIONS
      where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$PACKAGE_NAME is null into :N do
    execute statement 'grant execute on function "' || N || '" to public';
  for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 into :N do
    execute statement 'grant usage on generator "' || N || '" to public';
end^
set term ; ^
