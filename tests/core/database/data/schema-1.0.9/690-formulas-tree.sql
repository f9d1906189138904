-- The tree of the formula book editor: the raw groups (IS_RAW 0) with their
-- raw materials as leaves (IS_RAW 1, RAW_GROUP_ID the raw id, PARENT its
-- group), then a virtual root of the global scripts of the book (ROOT_ID, named
-- ROOT_NAME, IS_GS_GROUP 1) with those global scripts below it
-- (IS_RAW 1, IS_GS_GROUP 1, RAW_GROUP_ID the pseudo raw id). SEQUENCE_ID
-- orders the rows, the global scripts come after everything else.
set term ^ ;
create or alter procedure SP_SEL_SCRIPT_GROUPS (BOOK_ID integer, ROOT_NAME varchar(100), ROOT_ID integer)
returns (RAW_GROUP_ID integer, PARENT integer, RAW_GROUP_NAME varchar(255), SEQUENCE_ID integer, IS_RAW smallint, IS_GS_GROUP smallint)
as
begin
  IS_RAW = 0;
  IS_GS_GROUP = 0;
  for select RAW_GROUP_ID, PARENT, RAW_GROUP_NAME, SEQUENCE_ID from V_RAW_GROUPS
    into :RAW_GROUP_ID, :PARENT, :RAW_GROUP_NAME, :SEQUENCE_ID do
    suspend;
  IS_RAW = 1;
  for select rr.RAW_ID, rr.RAW_GROUP_ID, r.RAW_NAME, rr.RAW_SEQUENCE_ID
    from RAW_DICT_RAW rr join V_RAW_DICT r on r.RAW_ID = rr.RAW_ID
    where rr.RAW_GROUP_ID is not null
    into :RAW_GROUP_ID, :PARENT, :RAW_GROUP_NAME, :SEQUENCE_ID do
    suspend;
  RAW_GROUP_ID = ROOT_ID;
  PARENT = null;
  RAW_GROUP_NAME = ROOT_NAME;
  SEQUENCE_ID = abs(ROOT_ID);
  IS_RAW = 0;
  IS_GS_GROUP = 1;
  suspend;
  IS_RAW = 1;
  for select RAW_ID, GS_NAME, abs(RAW_ID) from LIB_QM_GLOB_SCRIPT
    where BOOK_ID = :BOOK_ID
    order by RAW_ID desc
    into :RAW_GROUP_ID, :RAW_GROUP_NAME, :SEQUENCE_ID do
  begin
    PARENT = ROOT_ID;
    suspend;
  end
end^
set term ; ^
